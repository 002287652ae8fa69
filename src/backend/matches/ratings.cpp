/*
 * Turns each finished match into new Elo, XP and summary items. Rate takes both strengths first,
 * then RatePlayer updates one side at a time: rated users move their Elo, unrated ones move a row
 * in the onboarding table until enough games are counted and its strength becomes their Elo. Games
 * between friends and matches without a result change no numbers but still fill the summary.
 */
#include "backend/matches/ratings.h"

#include "backend/storage/database.h"
#include "backend/users/users.h"

#include <cmath>

namespace Chess::Backend {
namespace {

using Summary = Wire::Rts::Action::ShowSummary;

constexpr int NewcomerStrength = 600;
constexpr int LowestElo = 100;
constexpr int EloStride = 32;
constexpr int OnboardingStride = 200;
/// A lead of this much makes a win ten times as likely as a loss.
constexpr double EloScale = 400;

// The game adds its own copies of these to the Book: keep them equal to its defaults.
constexpr int XpForWin = 10;
constexpr int XpForDraw = 7;
constexpr int XpForLoss = 2;

int XpFor(double score) {
    return score == 1 ? XpForWin : score > 0 ? XpForDraw : XpForLoss;
}

// The change is the stride times the gap between score and expected score. With 1000 against 1400
// the expected score is 1 / (1 + 10), about 0.09, so at a stride of 32 a win gives 29 and a loss
// takes 3.
int EloChange(int own, int opponent, double score, int stride) {
    const double expected = 1 / (1 + std::pow(10, (opponent - own) / EloScale));
    return static_cast<int>(std::lround(stride * (score - expected)));
}

} // namespace

Ratings::Ratings(Matches& matches, Users& users, Database& database) : _users(users), _database(database) {
    _database.Define("onboarding", {R"(CREATE TABLE onboarding (
                                           user_id TEXT PRIMARY KEY REFERENCES users (id) ON DELETE CASCADE,
                                           games INTEGER NOT NULL, strength INTEGER NOT NULL))"});
    connect(&matches, &Matches::Finished, this,
            [this](MatchReport& report) { CallAndReport([&] { Rate(report); }); });
}

int Ratings::StrengthOf(const User& user) const {
    return user.Elo ? *user.Elo : OnboardingOf(user).Strength;
}

void Ratings::Rate(MatchReport& report) {
    // Both are read before either side is updated: rating white can rewrite the onboarding row
    // that StrengthOf reads, and black would then be measured against white's new strength.
    const BySide<int> strengths{StrengthOf(report.Players[0]), StrengthOf(report.Players[1])};
    for (const int side : {Engine::Color::White, Engine::Color::Black}) {
        RatePlayer(report, side, strengths[Engine::Color::Other(side)]);
    }
}

void Ratings::RatePlayer(MatchReport& report, int side, int opponentStrength) {
    const MatchKind kind = report.Terms.Kind;
    const bool counts = report.Outcome.HasResult() && kind != MatchKind::Friends;
    const double score = report.Outcome.ScoreOf(side);
    Summary& summary = report.Summaries[side];

    _users.Update(report.Players[side].Id, [&](User& user) {
        const int stride = user.Elo ? EloStride : OnboardingStride;
        const int change = counts ? EloChange(StrengthOf(user), opponentStrength, score, stride) : 0;
        if (kind == MatchKind::Friends) {
            summary.set_kind(Summary::FRIENDS);
            summary.add_items()->mutable_friends_void();
        } else if (user.Elo) {
            summary.set_kind(kind == MatchKind::Arena ? Summary::ARENA_TOURNAMENT : Summary::QUICK);
            // exchange returns the old Elo, and the counter shows the real difference after the
            // floor: 103 with a change of -16 becomes 100, shown as -3.
            const int before = std::exchange(*user.Elo, std::max(LowestElo, *user.Elo + change));
            SetChange(*summary.add_items()->mutable_elo_progress()->mutable_elo(), before, *user.Elo);
        } else {
            Onboard(user, change, counts, summary);
        }
        const int xpBefore = std::exchange(user.Xp, user.Xp + (counts ? XpFor(score) : 0));
        SetChange(*summary.add_items()->mutable_xp_progress()->mutable_xp(), xpBefore, user.Xp);
    });
}

void Ratings::Onboard(User& user, int change, bool counts, Summary& summary) {
    const Onboarding before = OnboardingOf(user);
    // A game that doesn't count writes the same values again. A newcomer at 600 who beats a 600
    // gains 200 * 0.5 and stands at 700 after one game.
    const Onboarding after{before.Games + (counts ? 1 : 0), std::max(LowestElo, before.Strength + change)};
    _database.Execute("REPLACE INTO onboarding VALUES (?, ?, ?)", user.Id, after.Games, after.Strength);

    summary.set_kind(Summary::ONBOARDING_STEP);
    auto& progress = *summary.add_items()->mutable_onboarding_progress();
    progress.set_completed_games(after.Games);
    progress.set_total_games(OnboardingGames);
    // Once the Elo is set, RatePlayer and StrengthOf no longer look at the onboarding row.
    if (after.Games >= OnboardingGames) {
        user.Elo = after.Strength;
        summary.set_kind(Summary::ONBOARDING_COMPLETED);
        summary.add_items()->mutable_onboarding_result()->set_elo(after.Strength);
    }
}

Ratings::Onboarding Ratings::OnboardingOf(const User& user) const {
    const auto row = _database.SelectOne("SELECT * FROM onboarding WHERE user_id = ?", user.Id);
    return row ? Onboarding{row->Int("games"), row->Int("strength")} : Onboarding{0, NewcomerStrength};
}

} // namespace Chess::Backend
