#pragma once

#include "runtime/task.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace Chess {

struct ShortLinkRequest {
    /// How the link behaves on one kind of phone.
    struct App {
        QString Id;
        QUrl FallbackUrl;
        QString MinimumVersion;
    };

    QUrl DeepLink;
    QString DomainUriPrefix;
    App Android;
    App Ios;
};

struct ShortLink {
    QUrl Url;
    QStringList Warnings;
};

/// Links that open the game.
class DynamicLinks : public QObject {
    Q_OBJECT

public:
    virtual Task<ShortLink> GetShortLinkAsync(ShortLinkRequest request) = 0;
    /// The deep link that the game was started with. It is handed out once.
    virtual Task<std::optional<QUrl>> TakeLaunchLinkAsync() = 0;

signals:
    /// A deep link was opened while the game runs.
    void LinkReceived(const QUrl& deepLink);
};

} // namespace Chess
