#include "engine/book/book.h"

#include "engine/base/text.h"
#include "engine/rules/algebraic.h"
#include "engine/rules/logic.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

/// Added to each frequency, so that rare moves are seen now and then.
constexpr int RarityBonus = 2;

/// A move, under the key of the position in which it is played.
using Step = std::pair<Key, Move>;

/// A line of play from the start position. Its keys come from making the moves, as those of a game do.
struct Line {
    void Extend(std::string_view moves, Logic& logic) {
        for (const std::string_view text : Split(Trim(moves), ' ')) {
            const Move move = ParseAlgebraic(board, text);
            if (move == NoMove) {
                throw std::invalid_argument("Illegal move " + std::string(text) + " in the opening line" +
                                            std::string(moves));
            }
            steps.emplace_back(board.GetHashKey(), move);
            logic.MakeMove(board, move, 0);
        }
    }

    Board board{StartFen};
    std::vector<Step> steps;
};

/// Takes the number off the front of a variation.
int TakeFrequency(std::string_view& row) {
    int frequency = 0;
    const char* end = std::from_chars(row.data(), row.data() + row.size(), frequency).ptr;
    if (frequency <= 0) {
        throw std::invalid_argument("No frequency in the opening line " + std::string(row));
    }
    row.remove_prefix(end - row.data());
    return frequency;
}

std::map<Step, int> CountSteps(std::string_view text) {
    std::map<Step, int> frequencies;
    Logic logic;
    Line stem;
    for (std::string_view row : Split(text, '\n')) {
        row = Trim(row);
        if (row.empty() || row.starts_with('#')) {
            continue;
        }
        if (const auto colon = row.find(':'); colon != std::string_view::npos) {
            stem = {};
            stem.Extend(row.substr(colon + 1), logic);
            continue;
        }
        const int frequency = TakeFrequency(row);
        Line variation = stem;
        variation.Extend(row, logic);
        for (const Step& step : variation.steps) {
            frequencies[step] += frequency;
        }
    }
    return frequencies;
}

} // namespace

Book::Book(std::string_view text) {
    for (const auto& [step, frequency] : CountSteps(text)) {
        _records.push_back({step.first, step.second, frequency});
    }
    if (_records.size() > Capacity) {
        throw std::invalid_argument("The opening book has too many records");
    }
}

std::span<const Book::Record> Book::GetRecords(const Board& board) const {
    const auto [first, last] = std::ranges::equal_range(_records, board.GetHashKey(), {}, &Record::key);
    return {first, last};
}

Move Book::GetBookMove(const Board& board, Random& random) const {
    Move choice = NoMove;
    int total = 0;
    for (const Record& record : GetRecords(board)) {
        const int weight = record.frequency + RarityBonus;
        total += weight;
        if (random.Next(0, total) < weight) {
            choice = record.move;
        }
    }
    return choice;
}

bool Book::IsBookMove(const Board& board, Move move) const {
    return std::ranges::count(GetRecords(board), move, &Record::move) > 0;
}

} // namespace Engine
