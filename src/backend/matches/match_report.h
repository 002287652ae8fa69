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
    /// When a tournament's games stop counting; the players are told how long they have.
    std::optional<UtcTime> TournamentEnd;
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
    /// A tournament's rank and score of each side after the game, which both players are told.
    BySide<std::optional<Wire::Rts::TournamentExtension::Action::SetPlayerProgress>> Standings;
};

/// Fills a summary's counter.
void SetChange(Wire::Rts::Action::ShowSummary::Counter& counter, qint64 before, qint64 after);

} // namespace Chess::Backend
