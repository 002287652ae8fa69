/*
 * Builds the states of pager cards, with texts localized and pictures resolved to strings, so that
 * a view has nothing left to look up. The results are snapshots: a change of fee, language or lock
 * state shows only after another call.
 */
#include "ui/kit/pagers/pager_cell_states.h"

#include "core/levels/cpu_levels.h"
#include "core/rooms/room_pictures.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/room_records.h"

namespace Chess {
namespace {

/// The last three digits stand apart, and the blank is always there: " 500", "1 500", "1234 567".
QString Grouped(int number) {
    constexpr qsizetype GroupSize = 3;
    QString digits = QString::number(number);
    // 1500 has four digits, so the blank goes in at index 1; for 50 the index would be -1 and is
    // held at 0, which gives " 50".
    return digits.insert(std::max<qsizetype>(0, digits.size() - GroupSize), ' ');
}

/// The kind of time control, and its figures.
std::pair<QString, QString> TimeControlOf(const Online::OnlineRoom& room, const LocalizationManager& texts) {
    if (!room.Game) {
        return {texts.Localize("quick_match_turn_time"), texts.Localize("key_time_infinite")};
    }
    const auto seconds = [&](int value) {
        // Blanks inside the localized value are dropped, to keep the figure and its unit together.
        return texts.Localize("quick_match_turn_time_value", value).remove(' ');
    };
    const auto [time, bonus] = Online::OnlineExtensions::MatchTime(*room.Game);
    // A bonus below 1 means a limit for each turn, shown in seconds. Otherwise the time is shown
    // as that of a whole game, in whole minutes: 300 with a bonus of 3 gives "5m + " and the bonus
    // text.
    if (bonus < 1) {
        return {texts.Localize("quick_match_turn_time"), seconds(time)};
    }
    const auto minutes = std::chrono::seconds(time) % 1h / 1min;
    return {texts.Localize("quick_match_game_time"), QString::number(minutes) + "m + " + seconds(bonus)};
}

} // namespace

RoomCellViewState RoomCellViewState::Of(const Online::OnlineRoom& room, int currentFee,
                                        const LocalizationManager& texts) {
    const bool isFree = currentFee == 0;
    const auto [description, time] = TimeControlOf(room, texts);
    return {.Id = room.Id,
            .Name = texts.Localize(room.Id),
            .IsEnabled = room.IsEnabled,
            .Logo = OnlineRoomLogoProvider::ProvideRoomLogo(room.Id).toString(),
            .Background = OnlineRoomBackgroundProvider::ProvideBackground(room.Id).toString(),
            .IsFree = isFree,
            .Fee = isFree ? texts.Localize("free") : Grouped(currentFee),
            .RequiredEnergy = isFree ? QString() : QString::number(room.EnergyFee),
            .Reward = room.Reward ? Grouped(room.Reward->Win) : QString(),
            .MatchTimeDescription = description,
            .TurnTime = time};
}

DifficultyCellViewState DifficultyCellViewState::Of(int level, const CpuLockPanelPreferences& locks) {
    using enum CpuLockPanelPreferences::State;
    const auto state = locks.GetCorrectLockState(level);
    // A level that is neither drawn, won nor locked leaves both flags false.
    return {level, locks.GetStateContent(level).Sprite.toString(), state == DRAW || state == WON,
            state == LOCKED};
}

} // namespace Chess
