#pragma once

#include "backend/matches/match_report.h"
#include "engine/rules/toolbox.h"

namespace Chess::Backend {

Wire::Game::PlayerColor ToWireColor(int side);

/// The board of one match: it knows the rules, and describes positions and moves in the match protocol.
class Referee {
public:
    Referee();

    int SideToMove() const { return _game.board.GetSideToMove(); }
    int Plies() const { return _game.GetDistanceFromStart(); }
    const std::string& Len() const { return _len; }

    /// Plays the move and gives its steps; none, with nothing changed, unless the code is that of a legal
    /// move.
    std::optional<Wire::Arbiter::Action::Move> Play(const std::string& code);

    /// None while the game goes on. Online nobody is asked: a draw that could be claimed is one.
    std::optional<Verdict> Judge() const;
    /// Running out of time loses, unless the opponent has a bare king.
    Verdict JudgeFlagFall(int side) const;
    /// In pawns; negative when the side is behind.
    int MaterialLead(int side) const;

    Wire::Arbiter::GameSave DescribeSave() const;
    Wire::Arbiter::Action::InitBoard DescribeBoard() const;
    Wire::Arbiter::Action::SetAvailableMoves DescribeLegalMoves() const;
    /// The king in check and what attacks it.
    std::optional<Wire::Arbiter::Action::Highlight> DescribeCheck() const;

private:
    Wire::Arbiter::Action::Move DescribeTravel(Engine::Move move) const;
    Wire::Arbiter::Action::Move DescribeMove(Engine::Move move) const;
    Wire::Arbiter::Action::Move DescribePromotionChoice(Engine::Move move) const;

    Engine::Toolbox _game;
    std::string _len;
};

} // namespace Chess::Backend
