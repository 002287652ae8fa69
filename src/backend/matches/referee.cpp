/*
 * Holds the position of one match and turns it into protocol messages. Play checks a code against
 * the legal moves, describes the move and only then makes it; Judge reads the current position for
 * an outcome. Move descriptions are built in layers: DescribeTravel gives captures and jumps,
 * DescribeMove adds the code and a promoted piece, and DescribePromotionChoice offers the pieces
 * to choose from. All three need the board as it is before the move.
 */
#include "backend/matches/referee.h"

#include "engine/facade/action_list_builder.h"
#include "engine/rules/arbiter.h"

namespace Chess::Backend {
namespace {

using namespace Engine::MoveDecoder;
namespace Piece = Engine::Piece;
using WireMove = Wire::Arbiter::Action::Move;

constexpr int CheckHighlight = 1;
constexpr std::array PromotionChoices{Piece::Queen, Piece::Rook, Piece::Knight, Piece::Bishop};
/// By piece type, from pawn to queen.
constexpr std::array WorthInPawns{1, 3, 3, 5, 9};

void SetPiece(Wire::Arbiter::Piece& piece, int side, int type) {
    piece.set_color(ToWireColor(side));
    piece.set_kind(type);
}

void AddJump(WireMove& steps, Engine::Move move) {
    auto& jumps = *steps.add_steps()->mutable_jumps();
    jumps.add_field_indexes(GetFromSquare(move));
    jumps.add_field_indexes(GetToSquare(move));
}

} // namespace

Wire::Game::PlayerColor ToWireColor(int side) {
    return side == Engine::Color::White ? Wire::Game::COLOR_WHITE : Wire::Game::COLOR_BLACK;
}

Referee::Referee() {
    _game.SetPosition(Engine::StartFen, "");
}

std::optional<WireMove> Referee::Play(const std::string& code) {
    const auto moves = Engine::Arbiter::GetLegalMoves(_game.board);
    const auto move = std::ranges::find(moves, code, MoveToString);
    if (move == moves.end()) {
        return std::nullopt;
    }
    // Must come before ReplayMove: the description needs the captured piece still on its square
    // and the mover still as the side to move.
    WireMove played = DescribeMove(*move);
    _game.ReplayMove(code);
    _len += _len.empty() ? code : " " + code;
    return played;
}

std::optional<Verdict> Referee::Judge() const {
    using enum Engine::Arbiter::Outcome;
    switch (Engine::Arbiter::GetOutcome(_game.board)) {
    case Checkmate:
        // The side to move is the one that is mated, so it loses.
        return Verdict::LossOf(SideToMove(), Wire::Game::CHECKMATE);
    case Stalemate:
        return Verdict::Draw(Wire::Game::STALEMATE);
    case InsufficientMaterial:
        return Verdict::Draw(Wire::Game::INSUFFICIENT_MATERIAL);
    case Repetition:
        return Verdict::Draw(Wire::Game::TRIPLE_REPETITION);
    case FiftyMoves:
        return Verdict::Draw(Wire::Game::FIFTY_MOVES_RULE);
    case Undecided:
        break;
    }
    // Checked after the board's own outcomes, so a checkmate on the ply that reaches the limit
    // still wins.
    if (Plies() >= Engine::ActionListBuilder::MoveLimit) {
        return Verdict::Draw(Wire::Game::TECHNICAL_MOVES_LIMIT_REACHED);
    }
    return std::nullopt;
}

Verdict Referee::JudgeFlagFall(int side) const {
    return _game.board.HasNothing(Engine::Color::Other(side))
               ? Verdict::Draw(Wire::Game::INSUFFICIENT_MATERIAL)
               : Verdict::LossOf(side, Wire::Game::LOSS_ON_TIME);
}

int Referee::MaterialLead(int side) const {
    const Engine::Board& board = _game.board;
    int lead = 0;
    // Piece types are used as indexes, so they must run without gaps from pawn at 0 to queen;
    // kings are left out. A rook against a knight and a pawn gives 5 - 3 - 1 = 1, and -1 for the
    // other side.
    for (int type = Piece::Pawn; type <= Piece::Queen; ++type) {
        lead += WorthInPawns[type] *
                (board.GetCount(side, type) - board.GetCount(Engine::Color::Other(side), type));
    }
    return lead;
}

Wire::Arbiter::GameSave Referee::DescribeSave() const {
    Wire::Arbiter::GameSave save;
    // _len starts from the position set in the constructor, so the two fields together replay the
    // game.
    save.set_fen(std::string(Engine::StartFen));
    save.set_len(_len);
    return save;
}

Wire::Arbiter::Action::InitBoard Referee::DescribeBoard() const {
    Wire::Arbiter::Action::InitBoard board;
    board.set_starting_color(Wire::Game::COLOR_WHITE);
    board.set_zero_field_color(Wire::Game::COLOR_BLACK);
    for (int square = 0; square < Engine::Square::Count; ++square) {
        board.add_playable_field_indexes(square);
        if (_game.board.IsFilled(square)) {
            auto& location = *board.add_pieces();
            location.set_field_index(square);
            SetPiece(*location.mutable_piece(), _game.board.GetColorOnSquare(square),
                     _game.board.GetTypeOnSquare(square));
        }
    }
    return board;
}

Wire::Arbiter::Action::SetAvailableMoves Referee::DescribeLegalMoves() const {
    Wire::Arbiter::Action::SetAvailableMoves list;
    for (const Engine::Move move : Engine::Arbiter::GetLegalMoves(_game.board)) {
        if (!IsPromotion(move)) {
            *list.add_available_moves() = DescribeMove(move);
        } else if (GetPromotedPiece(move) == Piece::Queen) {
            *list.add_available_moves() = DescribePromotionChoice(move);
        }
    }
    return list;
}

std::optional<Wire::Arbiter::Action::Highlight> Referee::DescribeCheck() const {
    Engine::SquareSet checkers = Engine::Logic::GetCheckers(_game.board);
    if (checkers == 0) {
        return std::nullopt;
    }
    Wire::Arbiter::Action::Highlight check;
    check.set_kind(CheckHighlight);
    check.add_field_indexes(_game.board.GetMovingKing());
    while (checkers != 0) {
        // PopFirstBit also takes the square out of the set, which ends the loop; a double check
        // adds two squares after the king's.
        check.add_field_indexes(Engine::Bitboard::PopFirstBit(checkers));
    }
    return check;
}

// A capture comes first, so that a square never holds two pieces, whichever way the steps are played.
WireMove Referee::DescribeTravel(Engine::Move move) const {
    WireMove steps;
    // En passant is the one capture whose victim isn't on the target square: a pawn going from e5
    // to d6 takes the one on d5.
    const int victim = IsEnPassant(move) ? GetEnPassantVictimSquare(move) : GetToSquare(move);
    if (_game.board.IsFilled(victim)) {
        steps.add_steps()->mutable_capture()->set_field_index(victim);
    }
    AddJump(steps, move);
    if (IsCastling(move)) {
        AddJump(steps, GetCastlingRookMove(move));
    }
    return steps;
}

WireMove Referee::DescribeMove(Engine::Move move) const {
    WireMove steps = DescribeTravel(move);
    steps.set_code(MoveToString(move));
    // The pawn travels first and is replaced on the square it reached, so this must be the last
    // step.
    if (IsPromotion(move)) {
        auto& replace = *steps.add_steps()->mutable_replace();
        replace.set_field_index(GetToSquare(move));
        SetPiece(*replace.mutable_new_piece(), SideToMove(), GetPromotedPiece(move));
    }
    return steps;
}

WireMove Referee::DescribePromotionChoice(Engine::Move move) const {
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    WireMove steps = DescribeTravel(move);
    // The code is that of a move without a promotion flag; each branch is a full move with its own
    // code and steps.
    steps.set_code(MoveToString(CreateMove(from, to)));
    auto& split = *steps.add_steps()->mutable_split();
    for (const int type : PromotionChoices) {
        *split.add_branches()->mutable_move() =
            DescribeMove(CreateMove(from, to, Engine::MoveFlag::PromotionTo(type)));
    }
    return steps;
}

} // namespace Chess::Backend
