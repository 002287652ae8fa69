#pragma once

#include "backend/options.h"
#include "runtime/services.h"

#include <QLockFile>
#include <QTcpServer>

namespace Chess::Backend {

/// The whole backend, serving on the calling thread from `Open` for as long as it lives.
class Server {
public:
    /// Takes the data folder and the port. Raises an error if the data folder can't be used or the port is
    /// taken.
    Server(Options options, Clock& clock);
    ~Server();

    /// Makes every part and answers the connections, which wait until then. Raises an error if a part can't
    /// be made. Once is enough.
    void Open();

    quint16 Port() const { return _port; }
    Services& Parts() { return _services; }

private:
    Options _options;
    QLockFile _folderLock;
    Services _services;
    std::unique_ptr<QTcpServer> _reserved;
    quint16 _port = 0;
    bool _isOpen = false;
};

} // namespace Chess::Backend
