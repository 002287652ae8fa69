/*
 * Brings the backend up in two stages. The constructor claims the data folder and the port and
 * registers how the services are made; Open then creates them and hands the reserved port to the
 * listener.
 */
#include "backend/server.h"

#include "backend/features.h"
#include "backend/http/listener.h"
#include "backend/storage/database.h"
#include "backend/storage/private_files.h"
#include "runtime/random.h"

#include <QDir>

namespace Chess::Backend {

Server::Server(Options options, Clock& clock)
    : _options(std::move(options)), _folderLock(QDir(_options.DataDirectory).filePath("backend.lock")) {
    // The folder must exist first, since the lock file lies in it.
    PrivateFiles::PrepareFolder(_options.DataDirectory);
    // Zero keeps a lock from going stale by age, so a long-running server still holds its folder.
    _folderLock.setStaleLockTime(0);
    if (!_folderLock.tryLock()) {
        throw std::runtime_error("The data folder is in use or can't be written: " +
                                 _options.DataDirectory.toStdString());
    }
    PrivateFiles::Restrict(_folderLock.fileName());

    _reserved = Listener::Reserve(_options, clock);
    _port = _reserved->serverPort();
    _services.AddExisting(_options);
    _services.AddExisting(clock);
    _services.Add<Random>([seed = _options.Seed](Services&) {
        return seed ? std::make_unique<Random>(*seed) : std::make_unique<Random>();
    });
    RegisterFeatures(_services);
}

void Server::Open() {
    if (std::exchange(_isOpen, true)) {
        return;
    }
    // As one write, a first start is quick, and one that is cut short leaves nothing half made.
    _services.Get<Database>().Atomically([this] { _services.CreateAll(); });
    // The move empties _reserved, which tells the destructor that the listener took over.
    _services.Get<Listener>().Listen(std::move(_reserved));
}

// The lock is declared before the services, so it is released after they are gone.
Server::~Server() {
    if (_isOpen && !_reserved) {
        _services.Get<Listener>().Close();
    }
}

} // namespace Chess::Backend
