/*
 * Reads a FEN into a board and writes a board back as text. Reading splits the text after the
 * character that covers the last of the 64 squares: what comes before places the pieces, the rest
 * sets side to move, castling rights and en-passant square. The keys come last, because they are
 * computed from the finished position.
 */
#include "engine/rules/board.h"

#include <stdexcept>

namespace Engine {
namespace {

/// The rights in the order of their flag bits.
constexpr std::string_view CastlingLetters = "KQkq";

int PieceOfLetter(char letter) {
    for (int code = 0; code < Piece::Empty; ++code) {
        if (Piece::LetterOfPiece(code) == letter) {
            return code;
        }
    }
    return Piece::Empty;
}

// A digit covers that many squares, a piece letter one and a rank separator none: "4k3" gives 4 +
// 1 + 3 = 8.
int SquaresCoveredBy(char letter) {
    if (letter >= '1' && letter <= '8') {
        return letter - '0';
    }
    return PieceOfLetter(letter) == Piece::Empty ? 0 : 1;
}

/// The start of the FEN, up to the character that covers the last square.
std::string_view PlacementOf(std::string_view fen) {
    std::size_t length = 0;
    // Stopping at 64 squares keeps the K of the castling field from being counted as a king. A
    // text that ends early is returned whole.
    for (int covered = 0; length < fen.size() && covered < Square::Count; ++length) {
        covered += SquaresCoveredBy(fen[length]);
    }
    return fen.substr(0, length);
}

void TestBoardConsistency(std::string_view fen) {
    int whiteKings = 0;
    int blackKings = 0;
    for (const char letter : PlacementOf(fen)) {
        whiteKings += letter == 'K';
        blackKings += letter == 'k';
    }
    const auto require = [fen](bool holds, const char* problem) {
        if (!holds) {
            throw std::invalid_argument(problem + (" in fen " + std::string(fen)));
        }
    };
    require(whiteKings > 0, "White King missing");
    require(blackKings > 0, "Black King missing");
    require(whiteKings == 1, "Too many white Kings");
    require(blackKings == 1, "Too many black kings");
}

std::string WriteRank(const Board& board, int rank) {
    std::string text;
    for (int file = 0; file < 8; ++file) {
        const int code = board.GetPiece(Square::At(file, rank));
        if (code != Piece::Empty) {
            text += Piece::LetterOfPiece(code);
        } else if (file > 0 && board.IsEmpty(Square::At(file - 1, rank))) {
            // The square to the left was empty too, so the text ends in a digit, which grows in
            // place: three empty squares in a row give 1, 2, then 3.
            ++text.back();
        } else {
            text += '1';
        }
    }
    return text;
}

std::string WriteCastling(int flags, int color) {
    std::string text;
    for (const int bit : {2 * color, 2 * color + 1}) {
        if ((flags & 1 << bit) != 0) {
            text += CastlingLetters[bit];
        }
    }
    return text.empty() ? "-" : text;
}

} // namespace

void Board::Set(std::string_view fen) {
    // Throws before `Clear`, so a FEN refused here leaves the board as it was.
    TestBoardConsistency(fen);
    Clear();
    const std::string_view placement = PlacementOf(fen);
    ReadPlacement(placement);
    ReadFields(fen.substr(placement.size()));
    _state.key = HashKeys::CalculateHashKey(*this);
    _state.pawnKey = HashKeys::CalculatePawnKey(*this);
}

void Board::ReadPlacement(std::string_view placement) {
    int covered = 0;
    for (const char letter : placement) {
        if (const int code = PieceOfLetter(letter); code != Piece::Empty) {
            // A FEN starts at a8, so `covered` counts from there and has to be turned into the
            // board's own square number.
            AddPiece(Piece::GetColorOfPiece(code), Piece::GetTypeOfPiece(code), Square::Invert(covered));
        }
        covered += SquaresCoveredBy(letter);
    }
    for (const int color : {Color::White, Color::Black}) {
        _pieces.kingSquare[color] = Bitboard::FirstOne(GetMap(color, Piece::King));
    }
}

// Fields are recognised by their letters, not by their position; spaces, dashes and the digits of
// move counters match no branch.
void Board::ReadFields(std::string_view fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const char letter = fields[i];
        const char next = i + 1 < fields.size() ? fields[i + 1] : '\0';
        if (const auto bit = CastlingLetters.find(letter); bit != std::string_view::npos) {
            _state.castleFlags |= 1 << bit;
        } else if (letter == 'w') {
            _state.sideToMove = Color::White;
        } else if (letter == 'b' && next != '3' && next != '6') {
            // A b before 3 or 6 names the b-file of an en-passant square, not Black's turn.
            _state.sideToMove = Color::Black;
        } else if (letter >= 'a' && letter <= 'h' && next != '\0') {
            // "e3" gives file 4 and rank index 2; anything but a 3 gives rank index 5.
            _state.enPassantSquare = Square::At(letter - 'a', next == '3' ? 2 : 5);
        }
    }
}

std::string Board::ToString() const {
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        fen += WriteRank(*this, rank) + '/';
    }
    fen += _state.sideToMove == Color::White ? " w " : " b ";
    fen += WriteCastling(_state.castleFlags, Color::White) + WriteCastling(_state.castleFlags, Color::Black) +
           ' ';
    if (_state.enPassantSquare != Square::None) {
        fen += Square::ToString(_state.enPassantSquare);
    }
    return fen;
}

} // namespace Engine
