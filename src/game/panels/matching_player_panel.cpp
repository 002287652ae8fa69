/*
 * Keeps the settled card in `_current` and publishes what is visible through `_shown`, so an
 * animation can change the avatar or the dimming without losing the player's data. Starting a wait
 * sets up a repeating timer whose steps show altered copies of `_current`. Stopping merely lowers
 * a flag, which the next step notices and then ends the timer.
 */
#include "game/panels/matching_player_panel.h"

#include "core/avatars/avatar_provider.h"
#include "core/countries/countries.h"

namespace Chess::Game {

void MatchingPlayerPanel::UpdateAvatarView(const std::optional<MatchingPlayer>& currentPlayer, int elo) {
    // With no player the card falls back to the defaults and an empty name, but keeps its present
    // frame.
    const MatchingPlayer player =
        currentPlayer.value_or(MatchingPlayer{.HasGoldenFrame = _current.HasSpecialFrame});
    const bool hasCountry = !player.CountryCode.isEmpty();
    _current = {
        .AvatarID = player.AvatarId,
        .ELO = elo < 1 ? QString() : QString::number(elo),
        .CountryName = hasCountry ? CountryNameProvider::ProvideCountryName(player.CountryCode) : QString(),
        .CountryFlag = hasCountry ? _flags.GetFlag(player.CountryCode).toString() : QString(),
        .DimAnimationDuration = _current.DimAnimationDuration,
        .HasSpecialFrame = player.HasGoldenFrame,
    };
    _nickname = player.Name;
    Show(_current);
}

void MatchingPlayerPanel::StartWaitingAnimation(AnimationKind kind, std::optional<int> avatarId) {
    if (_drawAnimationEnabled) {
        return;
    }
    // One that was stopped but has not reached its next step yet gives way to this one.
    _drawAnimationEnabled = true;
    const bool isCarousel = kind == AnimationKind::Carousel;
    if (!isCarousel) {
        _current.AvatarID = avatarId.value_or(_current.AvatarID);
        // The fade's pace stays with the card, so that it also brightens slowly once the wait is over.
        _current.DimAnimationDuration = ToSeconds(DimAvatarWait);
    }
    _step = 0;
    _animation = _clock.Every(
        isCarousel ? ChangeAvatarWait : DimAvatarWait, [this, kind] { ShowStep(kind); }, TimeBase::Real);
    ShowStep(kind);
}

void MatchingPlayerPanel::ShowStep(AnimationKind kind) {
    if (!_drawAnimationEnabled) {
        _animation.Stop();
        // A carousel leaves its last avatar on show until `UpdateAvatarView` replaces it.
        if (kind == AnimationKind::Fade) {
            Show(_current);
        }
        return;
    }
    PlayerAvatarViewState state = _current;
    if (kind == AnimationKind::Carousel) {
        // Avatar numbers start at 1: with 5 avatars, steps 0 to 4 show 1 to 5 and step 5 shows 1
        // again.
        state.AvatarID = _step % _avatars.Count() + 1;
    } else {
        // Even steps dim, so a fade begins dimmed at step 0.
        state.Dim = _step % 2 == 0;
    }
    ++_step;
    Show(state);
}

void MatchingPlayerPanel::Show(PlayerAvatarViewState state) {
    _shown = std::move(state);
    emit changed();
}

} // namespace Chess::Game
