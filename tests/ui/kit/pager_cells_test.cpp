/*
 * Checks the view states behind the pager cells, then the pagers that show them. Rooms and levels
 * are first turned into cell states and compared as text. The same states are then written into a
 * QML scene as JSON, and taps on the three pagers must report the chosen room or level through the
 * log.
 */
#include "core/levels/cpu_levels.h"
#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "kit_support/kit_test.h"
#include "online/protocol/room_records.h"
#include "ui/kit/pagers/pager_cell_states.h"

#include <QJsonDocument>

namespace Chess::Testing {
namespace {

struct PagerCells : KitTest {
    // A null modifier leaves the room without a game rule, which is how a room with unlimited time
    // is made. The fee is passed separately from the room record.
    RoomCellViewState Room(int fee, const char* modifier) {
        Online::OnlineRoom room{
            .Id = "pawn-blitz", .EnergyFee = 2, .Reward = {{.Win = 1234567}}, .IsEnabled = true};
        if (modifier) {
            room.Game = {{Json::parse(modifier).get<Online::OnlineRoomGameModifier>()}};
        }
        return RoomCellViewState::Of(room, fee, Get<LocalizationManager>());
    }

    // JSON is also a valid script literal, so the result can be pasted into the scene as the value
    // of items.
    template <class State>
    static QString AsScript(const std::vector<State>& states) {
        return QJsonDocument::fromVariant(ToViewValue(states)).toJson();
    }

    static constexpr auto Rapid =
        R"({"id": 2, "params": {"player_total_time": "300", "bonus_for_move": "2"}})";
    static constexpr auto PerMove = R"({"id": 1, "params": {"turn_time": "30"}})";
};

TEST_F(PagerCells, ARoomSpellsOutItsFeeAndTimeControl) {
    const RoomCellViewState paid = Room(1500, Rapid);
    EXPECT_EQ(paid.Fee, "1 500");
    // One space goes before the last three digits and no further grouping is done. By the same
    // rule a fee of 500 reads " 500" below, with the space in front.
    EXPECT_EQ(paid.Reward, "1234 567");
    EXPECT_EQ(paid.RequiredEnergy, "2");
    EXPECT_EQ(paid.MatchTimeDescription + ": " + paid.TurnTime, "Game time: 5m + 2s");

    const RoomCellViewState free = Room(0, PerMove);
    EXPECT_EQ(free.Fee, "Free");
    // The room still has an energy fee of 2, but a free game does not show it.
    EXPECT_EQ(free.RequiredEnergy, "");
    EXPECT_EQ(free.MatchTimeDescription + ": " + free.TurnTime, "Time per move: 30s");

    EXPECT_EQ(Room(500, nullptr).Fee, " 500");
    EXPECT_EQ(Room(500, nullptr).TurnTime, "Unlimited");
}

TEST_F(PagerCells, ThePagersReportWhatIsChosen) {
    Get<StatsStorage>().CpuBestLevelResult.Update([](auto& results) { results[1] = CpuGameResult::WIN; });
    std::vector<DifficultyCellViewState> levels;
    for (int level = CpuDifficultyMinMax::Min; level <= CpuDifficultyMinMax::Max; ++level) {
        levels.push_back(DifficultyCellViewState::Of(level, Get<CpuLockPanelPreferences>()));
    }
    // The win is stored under level 1 and shows on the first cell, the one for the lowest level.
    // The next level has no result and so no laurels.
    EXPECT_TRUE(levels[0].HasLaurels);
    EXPECT_FALSE(levels[1].HasLaurels);

    // Both lists go in through one call to arg, so a percent sign inside the first could not be
    // taken for a placeholder of the second. The y offsets keep the pagers apart for the taps.
    Show(QString(R"(Backdrop {}
        OnlineRoomsViewPager { width: 1080; startingScreen: 1; onPlayRoom: id => log(id); items: %1 }
        DifficultyViewPager { y: 1200; width: 1080; startingScreen: 1; onPageChanged: (index, item) => log(item.Level); items: %2 }
        StatisticsRoomViewPager { y: 1640; width: 1080; onPageChanged: (index, id) => log(id); items: ["pawn", "pawn-bullet", "pawn-blitz"] })")
             .arg(AsScript(std::vector{Room(0, PerMove), Room(1500, Rapid), Room(0, nullptr)}),
                  AsScript(levels)));
    Play(1s);
    Shot("pagers");
    Tap("playButton");
    Tap("level_3");
    Tap("room_pawn-bullet");
    EXPECT_EQ(TakeLog(), "pawn-blitz 3 pawn-bullet");
}

} // namespace
} // namespace Chess::Testing
