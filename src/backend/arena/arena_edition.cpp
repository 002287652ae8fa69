/*
 * Derives everything about an edition from its CreateTime: the ids, the fees, the prizes and the
 * championship. Weeks are counted from the Unix epoch, which fell on a Thursday, so rounding a
 * time down to whole weeks gives the Thursday on which its edition began. Nothing is stored, and
 * the same id leads to the same edition again.
 */
#include "backend/arena/arena_edition.h"

#include "backend/times.h"
#include "online/protocol/room_records.h"

namespace Chess::Backend {

namespace {

using namespace Online;

constexpr auto ShortIdFormat = "yyyyMMdd";
constexpr int LogicVersion = 2;

// The game shows these, and charges and pays what its wallet says: keep the two alike.
constexpr int JoinGold = 500;
constexpr int GameEnergy = 4;
constexpr int WinGold = 50;

/// The avatars that can only be won; the winner's changes from week to week.
constexpr int FirstPrizeAvatar = 48;
constexpr int PrizeAvatarCount = 7;
constexpr int GoldForOwnedAvatar = 2000;

constexpr int ByRank = 1;
constexpr int LastRunnerUp = 50;

PrizeResource Gold(int amount) {
    return {.ResourceType = ResourceType::Gold, .ResourceAmount = amount};
}

PrizeResource Energy(int amount) {
    return {.ResourceType = ResourceType::Energy, .ResourceAmount = amount};
}

// The week number since the epoch picks one of the ids 48 to 54. For 13 March 2025 it is 2880, and
// 2880 % 7 = 3 gives avatar 51. The last two values are the gold for a winner who already owns it.
PrizeResource AvatarOfTheWeek(UtcTime time) {
    const auto week = floor<std::chrono::weeks>(time).time_since_epoch().count();
    return {ResourceType::Avatar, QString::number(FirstPrizeAvatar + week % PrizeAvatarCount), 1,
            ResourceType::Gold, GoldForOwnedAvatar};
}

QDate DateOf(UtcTime time) {
    return QDateTime::fromSecsSinceEpoch(UnixSeconds(time), Qt::UTC).date();
}

} // namespace

// The date is rounded down to its Thursday and written out again, so only a Thursday survives:
// "20250314" becomes "20250313", differs and gives none.
std::optional<ArenaEdition> ArenaEdition::WithShortId(const QString& shortId) {
    const QDate date = QDate::fromString(shortId, ShortIdFormat);
    if (!date.isValid()) {
        return std::nullopt;
    }
    const ArenaEdition edition = At(UtcTime(Duration(date.startOfDay(Qt::UTC).toMSecsSinceEpoch())));
    return edition.ShortId() == shortId ? std::optional(edition) : std::nullopt;
}

QString ArenaEdition::ShortId() const {
    return DateOf(CreateTime).toString(ShortIdFormat);
}

// The rank groups must join without gaps or overlaps, here 1, 2 to 50 and 51 upwards, because
// PrizesFor returns the first match.
ArenaMetadata ArenaEdition::Metadata() const {
    constexpr int LastRank = std::numeric_limits<int>::max();
    return {
        .MinLogicVersion = LogicVersion,
        .Game = {.Modifiers = {{OnlineExtensions::ROOMS, {int(TurnTime.count())}}}},
        .PrizeGroups =
            {
                {.Prizes = {Gold(WinGold)}, .GroupId = PrizeGroupId::GameWin},
                {ByRank,
                 1,
                 1,
                 {Gold(10000), Energy(50), AvatarOfTheWeek(CreateTime)},
                 PrizeGroupId::BoxA,
                 PrizeCaption::Winner},
                {ByRank,
                 2,
                 LastRunnerUp,
                 {Gold(2500), Energy(20)},
                 PrizeGroupId::BoxB,
                 PrizeCaption::RankFromTo},
                {ByRank,
                 LastRunnerUp + 1,
                 LastRank,
                 {Gold(300), Energy(5)},
                 PrizeGroupId::BoxC,
                 PrizeCaption::Participation},
            },
        .Fees = {{ArenaFeeForReason::Join, std::vector{Gold(JoinGold)}},
                 {ArenaFeeForReason::Game, std::vector{Energy(GameEnergy)}}},
        .ChampionshipsIds = {ChampionshipAt(CreateTime)},
    };
}

// Rank 7 misses the group for 1 and falls into 2 to 50, which gives 2500 gold and 20 energy. A
// rank below 1 gets nothing.
std::vector<PrizeResource> ArenaEdition::PrizesFor(qint64 rank) const {
    for (const auto& group : Metadata().PrizeGroups) {
        if (group.ConditionType == ByRank && group.ConditionRankFrom <= rank &&
            rank <= group.ConditionRankTo) {
            return group.Prizes;
        }
    }
    return {};
}

QString ChampionshipAt(UtcTime time) {
    return GetChampionshipId(DateOf(time));
}

} // namespace Chess::Backend
