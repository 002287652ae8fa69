#pragma once

#include <QObject>
#include <qqmlregistration.h>

namespace Chess {

/// The pictures that stand for values, for QML and for view models. Empty where there is none.
class Pictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Their ids start at 1.
    static constexpr int ClanLogoCount = 12;

    /// The fallback for an id below 1.
    Q_INVOKABLE static QString avatar(int avatarId);
    /// The motion of an animated avatar; empty for a still one.
    Q_INVOKABLE static QString avatarAnimation(int avatarId);
    Q_INVOKABLE static QString clanLogo(int logoId);
    Q_INVOKABLE static QString roomLogo(const QString& roomId);
    /// The caption of a flag.
    Q_INVOKABLE static QString countryName(const QString& countryCode);
    /// The medals of the first three places.
    Q_INVOKABLE static QString rankingPosition(int position);
    /// For the name of an `OnlineSubstatus`, the player's own, or of an `OnlineStatus`, a friend's.
    Q_INVOKABLE static QString onlineStatus(const QString& name);
};

} // namespace Chess
