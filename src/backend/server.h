#pragma once

#include "backend/options.h"
#include "runtime/services.h"

#include <QLockFile>

namespace Chess::Backend {

/// The whole backend, serving on the calling thread for as long as it lives.
class Server {
public:
    /// Raises an error if the data folder can't be used or the port is taken.
    Server(Options options, Clock& clock);
    ~Server();

    quint16 Port() const { return _port; }
    Services& Parts() { return _services; }

private:
    Options _options;
    QLockFile _folderLock;
    Services _services;
    quint16 _port = 0;
};

} // namespace Chess::Backend
