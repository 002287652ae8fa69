#pragma once

#include <QLocalServer>
#include <QUrl>

namespace Chess {

class DataFolder;

/// Lets a game that is started with a link pass it to the game that already runs on the same data folder.
class LinkInbox : public QObject {
    Q_OBJECT
public:
    /// Listens, to this user's programs only, for as long as it lives.
    explicit LinkInbox(const DataFolder& folder);

    /// False if no game runs on that folder.
    static bool HandOver(const QString& dataDirectory, const QUrl& link);

signals:
    void Received(const QUrl& link);

private:
    QLocalServer _server;
};

} // namespace Chess
