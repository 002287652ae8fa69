// Writes levels.json and challenges.json: the knight's maps, and a mate puzzle for each of their fields.

#include "engine/facade/multi_board.h"
#include "puzzles/generator/harvest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

using namespace Puzzles;

struct LevelPlan {
    int Side;
    int StartField;
    /// They add up to the number of fields.
    ByMateLength<int> Mates;
};

// The order matters: each level takes the easiest puzzles left by those above it, and all draw on
// one random sequence, so changing a plan also changes the levels below it.
constexpr std::array<LevelPlan, 10> Plans{{
    {4, 13, {16, 0, 0}},
    {5, 22, {22, 3, 0}},
    {5, 12, {15, 10, 0}},
    {6, 31, {14, 22, 0}},
    {6, 34, {7, 29, 0}},
    {6, 20, {0, 30, 6}},
    {7, 45, {0, 32, 17}},
    {7, 24, {0, 22, 27}},
    {8, 57, {0, 14, 50}},
    {8, 62, {0, 0, 64}},
}};

/// A level's puzzles, easiest first, are split into as many equal shares as there are values here.
constexpr std::array GoldByShare{0, 0, 0, 25, 25, 25, 50, 100};

struct Field {
    Puzzle Challenge;
    int Gold = 0;
};

/// Takes the easiest puzzles that are left, pays more for the harder ones, and scatters them.
std::vector<Field> LayOut(const LevelPlan& plan, ByMateLength<std::vector<Puzzle>>& pool,
                          std::mt19937& random) {
    std::vector<Field> fields;
    const std::size_t count = plan.Side * plan.Side;
    for (int length = 0; length < LongestMate; ++length) {
        for (int taken = 0; taken < plan.Mates[length]; ++taken) {
            // Mates in one come first, so gold rises with length before difficulty. With 16
            // fields, the first six get 0, the next six 25, then two get 50 and two 100. The index
            // stays in range only while the mates add up to no more than the number of fields.
            fields.push_back({pool[length][taken], GoldByShare[fields.size() * GoldByShare.size() / count]});
        }
        pool[length].erase(pool[length].begin(), pool[length].begin() + plan.Mates[length]);
    }
    // A level opens with a choice of gold in sight and none under the knight.
    const auto jumps = Engine::MultiBoard(plan.Side * plan.Side).GetAvailableMovesAsObject(plan.StartField);
    const auto leadsToGold = [&](const Engine::MoveObject& jump) {
        return fields[jump.secondSquare].Gold > 0;
    };
    // Reshuffles until both conditions hold, so the start field must have at least two jumps and
    // the level enough gold, or the loop would not end.
    do {
        std::ranges::shuffle(fields, random);
    } while (fields[plan.StartField].Gold > 0 || std::ranges::count_if(jumps, leadsToGold) < 2);
    return fields;
}

// Sums the plans, here to 74, 162 and 164 mates, so that each list is long enough for LayOut and
// is used up by the last level.
ByMateLength<int> CountWanted() {
    ByMateLength<int> wanted{};
    for (const LevelPlan& plan : Plans) {
        std::ranges::transform(wanted, plan.Mates, wanted.begin(), std::plus{});
    }
    return wanted;
}

void Write(std::ostream& levels, std::ostream& challenges) {
    auto pool = Harvest(CountWanted());
    std::mt19937 random(1);
    levels << R"({"levels": [)";
    challenges << R"({"challenges": [)";
    for (int id = 1; const LevelPlan& plan : Plans) {
        levels << (id > 1 ? "," : "") << "\n  " << R"({"id": )" << id
               << R"(, "unlock_price": 0, "mini_game": {"start_field": )" << plan.StartField
               << R"(, "fields": [)";
        for (int index = 0; const auto& [puzzle, gold] : LayOut(plan, pool, random)) {
            // The place in the shuffled list is the field's number, and the name ties the field to
            // its challenge: level 1 begins with 1-0.
            const std::string name = std::to_string(id) + '-' + std::to_string(index);
            levels << (index > 0 ? "," : "") << "\n    " << R"({"gold": )" << gold << R"(, "challenge_id": ")"
                   << name << R"("})";
            // The challenges form one list across all levels, so only the very first goes without
            // a comma.
            challenges << (id > 1 || index > 0 ? "," : "") << "\n  " << R"({"id": ")" << name
                       << R"(", "fen": ")" << puzzle.Fen << R"(", "moves": )" << puzzle.Moves
                       << R"(, "player": )" << puzzle.Player << '}';
            ++index;
        }
        levels << "\n  ]}}";
        ++id;
    }
    levels << "\n]}\n";
    challenges << "\n]}\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: generate-puzzles FOLDER    (resources/data)\n";
        return 2;
    }
    // Both texts are finished before a file is opened, so a harvest that is broken off leaves
    // existing files alone.
    std::ostringstream levels;
    std::ostringstream challenges;
    Write(levels, challenges);

    const auto save = [folder = std::filesystem::path(argv[1])](const char* name, const std::string& text) {
        // The flush comes before the stream's state is read, so that a failed write is noticed
        // too. The folder must already exist, as opening a file does not create it.
        return static_cast<bool>(std::ofstream(folder / name) << text << std::flush);
    };
    if (!save("levels.json", levels.str()) || !save("challenges.json", challenges.str())) {
        std::cerr << "could not write to " << argv[1] << '\n';
        return 1;
    }
}
