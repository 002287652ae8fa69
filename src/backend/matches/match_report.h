#pragma once

#include "backend/users/user.h"
#include "online/protocol/board_game.pb.h"
#include "runtime/clock.h"

#include <array>

namespace Chess::Backend {

namespace Wire = tessera::boardgame;

/// One value for each side, white first: the engine's colours index it.
template <class T>
using BySide = std::array<T, 2>;

enum class MatchKind { Quick, Friends, Arena };

/// What a match is played for.
struct MatchTerms {
    MatchKind Kind = MatchKind::Quick;
    /// The room whose time control holds.
    QString RoomId;
    QString TournamentId;
};

struct Verdict {
    Wire::Game::Result Result = Wire::Game::NO_RESULT;
    Wire::Game::ResultGenesis Genesis = Wire::Game::ABANDONED;

    static Verdict LossOf(int side, Wire::Game::ResultGenesis genesis);
    static Verdict Draw(Wire::Game::ResultGenesis genesis) { return {Wire::Game::DRAW, genesis}; }

    bool HasResult() const { return Result != Wire::Game::NO_RESULT; }
    /// 1 for a win, a half for a draw, otherwise 0.
    double ScoreOf(int side) const;
};

/// A match that has just ended. Whoever rewards it adds to the summaries, which the players then get.
struct MatchReport {
    QString GameId;
    MatchTerms Terms;
    /// As they were at the start.
    BySide<User> Players;
    UtcTime CreatedAt;
    std::string Len;
    Verdict Outcome;
    BySide<Wire::Rts::Action::ShowSummary> Summaries;
};

/// Fills a summary's counter.
void SetChange(Wire::Rts::Action::ShowSummary::Counter& counter, qint64 before, qint64 after);

} // namespace Chess::Backend
