#pragma once

#include "engine/rules/bitgen.h"
#include "engine/rules/hash_keys.h"
#include "engine/rules/move_decoder.h"
#include "engine/rules/piece_square.h"

#include <string>
#include <string_view>

namespace Engine {

inline constexpr std::string_view StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

/// A position, with the keys of the positions before it. `Logic` plays moves on it.
class Board {
public:
    /// An empty board.
    Board();
    explicit Board(std::string_view fen);

    void Clear();

    /// Reads a FEN leniently: unknown characters and both move counters are skipped. Throws
    /// `std::invalid_argument`, leaving the board as it was, unless each side has exactly one king.
    void Set(std::string_view fen);

    /// The position as `Set` reads it: a slash after every rank, a dash for each side that can't castle, no
    /// counters.
    std::string ToString() const;

    // Pieces

    int GetPiece(int square) const { return _pieces.onSquare[square]; }
    int GetTypeOnSquare(int square) const { return Piece::GetTypeOfPiece(GetPiece(square)); }
    int GetColorOnSquare(int square) const {
        return IsEmpty(square) ? Color::None : Piece::GetColorOfPiece(GetPiece(square));
    }
    bool IsOnSq(int color, int type, int square) const {
        return GetPiece(square) == Piece::CreatePiece(color, type);
    }
    bool IsEmpty(int square) const { return GetPiece(square) == Piece::Empty; }
    bool IsFilled(int square) const { return !IsEmpty(square); }

    int GetCount(int color, int type) const { return Bitboard::PopCnt(GetMap(color, type)); }
    int GetKingSquare(int color) const { return _pieces.kingSquare[color]; }
    int GetMovingKing() const { return GetKingSquare(_state.sideToMove); }
    int GetNonMovingKing() const { return GetKingSquare(Color::Other(_state.sideToMove)); }

    SquareSet GetMap(int color, int type) const { return _pieces.ofColor[color] & _pieces.ofType[type]; }
    SquareSet GetMap(int color) const { return _pieces.ofColor[color]; }
    SquareSet GetTypeMap(int type) const { return _pieces.ofType[type]; }
    SquareSet GetFilled() const { return GetMap(Color::White) | GetMap(Color::Black); }
    SquareSet GetEmpty() const { return ~GetFilled(); }
    /// Bishops and queens.
    SquareSet GetDiagMap() const { return GetTypeMap(Piece::Bishop) | GetTypeMap(Piece::Queen); }
    SquareSet GetDiagMap(int color) const { return GetDiagMap() & GetMap(color); }
    /// Rooks and queens.
    SquareSet GetStr8Map() const { return GetTypeMap(Piece::Rook) | GetTypeMap(Piece::Queen); }
    SquareSet GetStr8Map(int color) const { return GetStr8Map() & GetMap(color); }
    /// Everything of one colour but its pawns and its king.
    SquareSet GetOfficers(int color) const {
        return GetMap(color) & ~(GetTypeMap(Piece::Pawn) | GetTypeMap(Piece::King));
    }

    /// Only the king and pawns are left.
    bool HasNoPieces(int color) const { return GetOfficers(color) == 0; }
    /// Only the king is left.
    bool HasNothing(int color) const { return GetMap(color) == GetMap(color, Piece::King); }

    /// The sum of `PieceSquare::Get` over one colour's pieces.
    Tapered GetScore(int color) const { return _pieces.score[color]; }
    int GetGamePhase() const { return _pieces.gamePhase; }

    // State

    int GetSideToMove() const { return _state.sideToMove; }
    /// The `Castling` rights that are left.
    int GetCastleFlags() const { return _state.castleFlags; }
    int GetEnPassantSquare() const { return _state.enPassantSquare; }
    /// Plies since the last capture or pawn move.
    int GetReversibleMovesCounter() const { return _state.reversibleMovesCounter; }
    Key GetHashKey() const { return _state.key; }
    Key GetPawnKey() const { return _state.pawnKey; }

    /// XORs `mask` into the key, and so into the key of every position reached from here.
    void ModifyHashKey(Key mask) { _state.key ^= mask; }

    // Moves

    /// Whether `square` is the en-passant square and has a pawn to take behind it; a FEN may name any square.
    bool CanCaptureEnPassantOn(int square) const;

    /// Whether the move captures or promotes.
    bool IsMoveTactical(Move move) const {
        return IsFilled(MoveDecoder::GetToSquare(move)) || MoveDecoder::IsEnPassant(move) ||
               MoveDecoder::IsPromotion(move);
    }

    /// A cheap filter for the search, true also for many moves that give no check.
    bool MightGiveCheck(Move move) const;

    // Draws

    bool IsDrawBy50Moves() const { return _state.reversibleMovesCounter >= 100; }
    /// Bare kings, with at most one knight or bishop between them.
    bool IsInsufficientMaterial() const;
    /// The search's test: the position occurred once before, not counting the one that was set.
    bool IsAnyRepetition() const;
    /// The game's test: the position stands for at least the third time.
    bool IsDeclarableRepetition() const;
    /// A king-and-pawn ending that is known to be drawn.
    bool IsEndgameDraw() const;
    bool IsKPKdraw(int stronger) const;

    /// Equal positions with equally long pasts.
    bool operator==(const Board& other) const;

private:
    friend class Logic;

    static constexpr int RepetitionCapacity = 2048;

    struct Pieces {
        std::array<SquareSet, 2> ofColor{};
        std::array<SquareSet, Piece::None> ofType{};
        std::array<Tapered, 2> score{};
        std::array<int, 2> kingSquare{Square::None, Square::None};
        int gamePhase = 0;
        std::array<std::int16_t, Square::Count> onSquare =
            Bitboard::Tabulate([](int) -> std::int16_t { return Piece::Empty; });
        bool operator==(const Pieces&) const = default;
    };

    /// What taking a move back simply copies back.
    struct State {
        Key key = 0;
        Key pawnKey = 0;
        int castleFlags = 0;
        int enPassantSquare = Square::None;
        int reversibleMovesCounter = 0;
        int sideToMove = Color::White;
        bool operator==(const State&) const = default;
    };

    // The piece operations keep `_pieces` consistent and leave the keys alone.
    void AddPiece(int color, int type, int square);
    void TakePiece(int color, int type, int square);
    void MovePiece(int color, int type, int from, int to);

    void ReadPlacement(std::string_view placement);
    void ReadFields(std::string_view fields);

    Pieces _pieces;
    State _state;
    int _head = 0;
    /// The keys of the `_head` earlier positions, oldest first.
    std::array<Key, RepetitionCapacity> _repetitionList{};
};

inline void Board::AddPiece(int color, int type, int square) {
    _pieces.ofColor[color] |= Bitboard::Paint(square);
    _pieces.ofType[type] |= Bitboard::Paint(square);
    _pieces.onSquare[square] = static_cast<std::int16_t>(Piece::CreatePiece(color, type));
    _pieces.score[color] += PieceSquare::Get(color, type, square);
    _pieces.gamePhase += PieceSquare::phaseValue[type];
}

inline void Board::TakePiece(int color, int type, int square) {
    _pieces.ofColor[color] ^= Bitboard::Paint(square);
    _pieces.ofType[type] ^= Bitboard::Paint(square);
    _pieces.onSquare[square] = Piece::Empty;
    _pieces.score[color] -= PieceSquare::Get(color, type, square);
    _pieces.gamePhase -= PieceSquare::phaseValue[type];
}

inline void Board::MovePiece(int color, int type, int from, int to) {
    _pieces.ofColor[color] ^= Bitboard::Paint(from, to);
    _pieces.ofType[type] ^= Bitboard::Paint(from, to);
    _pieces.onSquare[from] = Piece::Empty;
    _pieces.onSquare[to] = static_cast<std::int16_t>(Piece::CreatePiece(color, type));
    _pieces.score[color] += PieceSquare::Get(color, type, to) - PieceSquare::Get(color, type, from);
    if (type == Piece::King) {
        _pieces.kingSquare[color] = to;
    }
}

inline bool Board::MightGiveCheck(Move move) const {
    if (MoveDecoder::IsCastling(move) || MoveDecoder::IsEnPassant(move)) {
        return true;
    }
    const int from = MoveDecoder::GetFromSquare(move);
    const int king = GetNonMovingKing();
    const SquareSet kingLines =
        Bitgen::BishopAttacksOnEmpty(king) | Bitgen::RookAttacksOnEmpty(king) | Bitboard::Paint(king);
    if (Bitboard::IsIntersecting(kingLines, Bitboard::Paint(from, MoveDecoder::GetToSquare(move)))) {
        return true;
    }
    return GetTypeOnSquare(from) == Piece::Knight &&
           Bitboard::IsIntersecting(Bitgen::KnightAttacks(from), Bitgen::KnightAttacks(king));
}

} // namespace Engine
