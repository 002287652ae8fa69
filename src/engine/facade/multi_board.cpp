/*
 * Works out knight jumps and square names on square boards of 4 to 10 squares a side, with plain
 * row and column arithmetic. The constructor turns a square count into the width, which is the
 * only state. Methods that take a square check it first, then split it into row (square / width)
 * and column (square % width).
 */
#include "engine/facade/multi_board.h"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int MinWidth = 4;
constexpr int MaxWidth = 10;
/// There is no file j, which is too like i.
constexpr std::string_view FileLetters = "abcdefghik";

struct Jump {
    int down;
    int right;
};
constexpr std::array<Jump, 8> Jumps = {
    {{1, 2}, {-1, -2}, {1, -2}, {-1, 2}, {2, 1}, {-2, -1}, {2, -1}, {-2, 1}}};

int WidthOf(int size) {
    for (int width = MinWidth; width <= MaxWidth; ++width) {
        if (width * width == size) {
            return width;
        }
    }
    throw std::invalid_argument("This size of the board has not been implemented");
}

} // namespace

MultiBoard::MultiBoard(int size) : _width(WidthOf(size)) {}

std::vector<MoveObject> MultiBoard::GetAvailableMovesAsObject(int knightSquare) const {
    RequireOnBoard(knightSquare);
    std::vector<MoveObject> moves;
    for (const Jump jump : Jumps) {
        // Row and column are tested apart because a bare index would wrap round an edge. On width
        // 4, square 0 with jump {1, 2} gives row 1, column 2, so square 6.
        const int row = knightSquare / _width + jump.down;
        const int column = knightSquare % _width + jump.right;
        if (row >= 0 && row < _width && column >= 0 && column < _width) {
            moves.emplace_back(knightSquare, row * _width + column);
        }
    }
    return moves;
}

std::string MultiBoard::GetName(int square) const {
    RequireOnBoard(square);
    // Rows count from the top but ranks from the bottom: on width 4, square 5 is in row 1, column
    // 1, hence "b3".
    return FileLetters[square % _width] + std::to_string(_width - square / _width);
}

std::string MultiBoard::GetLetterString() const {
    std::string letters;
    for (const char letter : FileLetters.substr(0, _width)) {
        letters += {letter, ' '};
    }
    letters.pop_back();
    return letters;
}

void MultiBoard::RequireOnBoard(int square) const {
    if (square < 0 || square >= _width * _width) {
        throw std::out_of_range("The square is not on the knight board");
    }
}

} // namespace Engine
