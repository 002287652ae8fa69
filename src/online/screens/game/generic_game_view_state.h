/*
 * Describes what the view of the game screen is given: a state that the view model replaces as a
 * whole, and effects, which are single events that leave nothing behind in that state.
 */
#pragma once

#include "ui/kit/avatar/player_avatar_view_state.h"
#include "ui/kit/buttons/button_view_states.h"
#include "ui/kit/game_widgets/turn_clock.h"

namespace Chess::Online {

/// One side of the table.
struct SeatViewState {
    QString Name;
    // Stands for a player not yet loaded, until `ShowUser` replaces it.
    PlayerAvatarViewState Avatar{.AvatarID = -1, .FrameEnabled = false};
    TurnClockViewState Clock;
    VIEW_FIELDS(Name, Avatar, Clock)
};

struct GenericGameViewState {
    /// A `BoardModel`, and the `ChessBoardView` that has the turn's text.
    QObject* Board = nullptr;
    // Both pointers are borrowed from the view model's table, which `Clear` destroys.
    QObject* BoardView = nullptr;
    SeatViewState Player;
    SeatViewState Opponent;
    // Off by default, and so off again whenever `InitState` builds a new state.
    bool IsDrawButtonInteractable = false;
    bool IsSurrenderButtonInteractable = false;
    bool IsEmojiButtonInteractable = false;
    HintButtonViewState HintButton;
    VIEW_FIELDS(Board, BoardView, Player, Opponent, IsDrawButtonInteractable, IsSurrenderButtonInteractable,
                IsEmojiButtonInteractable, HintButton)
};

struct GenericGameViewEffect {
    struct HideHamburgerMenu {};
    struct ShowEmoji {
        QString Icon;
        bool IsPlayers = false;
        VIEW_FIELDS(Icon, IsPlayers)
    };
    /// When all has arrived, the view calls `RequestShowSummaryPopup`.
    struct PlayRewardsAnimation {
        int XpAmount = 0;
        int PageAmount = 0;
        VIEW_FIELDS(XpAmount, PageAmount)
    };
    using Any = std::variant<HideHamburgerMenu, ShowEmoji, PlayRewardsAnimation>;
};

} // namespace Chess::Online
