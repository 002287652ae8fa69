/*
 * Translates between square numbers and names; a bad number throws, while a bad name gives `None`.
 */
#include "engine/rules/square.h"

#include <stdexcept>

namespace Engine::Square {

std::string ToString(int square) {
    if (square < 0 || square >= Count) {
        throw std::out_of_range("Square index must be in the range of 0-63");
    }
    // Square 28 has file 28 & 7 = 4 and rank 28 >> 3 = 3: "e4".
    return {static_cast<char>('a' + FileOf(square)), static_cast<char>('1' + RankOf(square))};
}

int Parse(std::string_view name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') {
        return None;
    }
    return At(name[0] - 'a', name[1] - '1');
}

} // namespace Engine::Square
