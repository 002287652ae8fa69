#pragma once

#include "runtime/clock.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class AvatarProvider;
class CountryFlags;
} // namespace Chess

namespace Chess::Game {

/// Whom a card of the matchmaking screen shows.
struct MatchingPlayer {
    int AvatarId = -1;
    QString Name;
    QString CountryCode;
    bool HasGoldenFrame = false;
};

enum class AnimationKind {
    /// Runs through all the avatars.
    Carousel,
    /// Dims and brightens one.
    Fade,
};

/// One player's card while a match is being found; `MatchingPlayerCard.qml` shows it.
class MatchingPlayerPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant Avatar READ AvatarForView NOTIFY changed)
    Q_PROPERTY(QString Nickname READ Nickname NOTIFY changed)

public:
    static constexpr Duration ChangeAvatarWait = 300ms;
    static constexpr Duration DimAvatarWait = 1500ms;

    MatchingPlayerPanel(AvatarProvider& avatars, CountryFlags& flags, Clock& clock)
        : _avatars(avatars), _flags(flags), _clock(clock) {}

    const PlayerAvatarViewState& Avatar() const { return _shown; }
    const QString& Nickname() const { return _nickname; }

    /// An Elo below 1 is not shown.
    void UpdateAvatarView(const std::optional<MatchingPlayer>& currentPlayer, int elo);
    /// Ignored while one runs.
    void StartWaitingAnimation(AnimationKind kind, std::optional<int> avatarId = {});
    /// The animation ends at its next step; a fade ends undimmed.
    void StopWaitingAnimation() { _drawAnimationEnabled = false; }

signals:
    void changed();

private:
    QVariant AvatarForView() const { return ToViewValue(_shown); }
    void ShowStep(AnimationKind kind);
    void Show(PlayerAvatarViewState state);

    AvatarProvider& _avatars;
    CountryFlags& _flags;
    Clock& _clock;
    PlayerAvatarViewState _current;
    PlayerAvatarViewState _shown;
    QString _nickname;
    Timer _animation;
    bool _drawAnimationEnabled = false;
    int _step = 0;
};

} // namespace Chess::Game
