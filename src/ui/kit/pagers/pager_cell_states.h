#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {

class CpuLockPanelPreferences;
class LocalizationManager;

namespace Online {
struct OnlineRoom;
}

/// One card of an `OnlineRoomsViewPager`.
struct RoomCellViewState {
    QString Id;
    QString Name;
    bool IsEnabled = false;
    QString Logo;
    QString Background;
    bool IsFree = false;
    QString Fee;
    /// Empty for a free room.
    QString RequiredEnergy;
    /// Empty for a room without one.
    QString Reward;
    QString MatchTimeDescription;
    QString TurnTime;

    /// `currentFee` is what this player would pay, which for a first visit is nothing.
    static RoomCellViewState Of(const Online::OnlineRoom& room, int currentFee,
                                const LocalizationManager& texts);

    VIEW_FIELDS(Id, Name, IsEnabled, Logo, Background, IsFree, Fee, RequiredEnergy, Reward,
                MatchTimeDescription, TurnTime)
};

/// One level of a `DifficultyViewPager`.
struct DifficultyCellViewState {
    int Level = 0;
    QString BestResultImage;
    bool HasLaurels = false;
    bool IsLocked = false;

    static DifficultyCellViewState Of(int level, const CpuLockPanelPreferences& locks);

    VIEW_FIELDS(Level, BestResultImage, HasLaurels, IsLocked)
};

} // namespace Chess
