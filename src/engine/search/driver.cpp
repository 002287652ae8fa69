#include "engine/search/driver.h"

#include "engine/base/glob.h"
#include "engine/base/scoped_value.h"
#include "engine/book/opening_books.h"
#include "engine/search/commentator.h"
#include "engine/search/random_engine.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr auto BaseTime = 1000ms;
constexpr auto TimeAddedPerLevel = 100ms;
constexpr auto HintTime = 3000ms;
constexpr auto CommentTime = 400ms;

constexpr std::uint64_t GameKeySeed = 1337;
/// Gives a hint's positions keys of their own, so that a weak level cannot learn from the hints it hands out.
constexpr Key HintKeyMask = 0x6A09E667F3BCC909;
constexpr int FinishingMatePlies = 4;
/// Up to this level the engine's own search is too weak to judge the player's move by.
constexpr int LastLevelNeedingSecondOpinion = 6;
constexpr std::size_t MaxForbiddenCombos = 255;

} // namespace

Driver::Driver(const Environment& environment)
    : toolbox(levels, environment.clock), _console(environment.console), _random(environment.seed),
      _gameKeys(GameKeySeed) {
    isCommenting = environment.isCommenting;
    SetVerbose();
}

void Driver::OnNewGame() {
    if (levels.isRandomizedPersonality) {
        levels.options.GeneratePersonalityCode(_random);
        personalityCode = levels.options.personalityCode;
    }
    levels.gameKey = _gameKeys.Next();
    timeControl.reset();
    _moveTime = BaseTime;
    _maxBookDepth = 0;
    toolbox.trans.Clear();
}

void Driver::SetLevel(int level) {
    levels.SetLevel(level, *logger);
    timeControl.reset();
    _moveTime = level == Levels::HintLevel ? HintTime : BaseTime + TimeAddedPerLevel * level;
}

Move Driver::GetBestMove(const Board& board, int level) {
    _isHelpNeeded = false;
    if (timeControl) {
        toolbox.timeForSearch = timeControl->CalculateMoveTime(board.GetSideToMove(), _moveTime);
    }
    SetLevel(level);
    levels.options.personalityCode = personalityCode;
    levels.options.SetAdjustedDefault(level);
    toolbox.nodes = 0;

    if (Glob::useBook && _maxBookDepth < levels.bookDepth) {
        if (const Move move = OpeningBooks::GetBookMove(board, _random)) {
            return move;
        }
    }
    toolbox.board = board;
    const bool isCareless =
        levels.randomMoveProbability >= 1 && _random.Next(1, 100) < levels.randomMoveProbability;
    return isCareless ? GetWeakMove() : GetSearchedMove();
}

Move Driver::GetWeakMove() {
    // Careless moves would never finish a won game.
    if (IsDecisiveAdvantage(toolbox.board)) {
        return mateEngine.GetBestMove(FinishingMatePlies);
    }
    RecalculateHint();
    return RandomEngine::GetBestMove(toolbox, levels, _random);
}

Move Driver::GetSearchedMove() {
    if (Glob::isReporting) {
        logger->WriteLine("info string obtained " + MoveDecoder::MoveToString(obtainedMove));
    }
    search.engineMove = RandomEngine::GetRandomMove(toolbox.board, _random);
    search.Iterate(maxDepth);
    const Move move = search.engineMove;

    if (levels.IsUsedAboveLevel(LastLevelNeedingSecondOpinion)) {
        CommentOncePerPosition();
    } else {
        RecalculateHint();
    }
    return move;
}

Move Driver::GetHint(const Board& board, int hintLevel) {
    toolbox.nodes = 0;
    const Move move = OpeningBooks::GetBookMove(board, _random);
    return move != NoMove ? move : HintSearch(board, hintLevel);
}

Move Driver::HintSearch(const Board& board, int hintLevel) {
    const int level = levels.level;
    SetLevel(hintLevel);
    toolbox.board = board;
    toolbox.board.ModifyHashKey(HintKeyMask);
    // Without a legal move there is no hint, rather than the last search's move in another position.
    search.engineMove = NoMove;
    search.Iterate(maxDepth);
    toolbox.board.ModifyHashKey(HintKeyMask);
    // The game's level comes back with all its limits, so that nothing read before the next move runs with
    // the hint's strength under the game's level.
    SetLevel(level);
    return search.engineMove;
}

Move Driver::GetMateHint(int mateDepth, std::chrono::milliseconds maxTime) {
    mateEngine.maxTime = maxTime;
    // At least one move deep, so that a position with moves always has a hint; and never so deep that
    // doubling the depth overflows.
    return mateEngine.GetBestMove(2 * std::clamp(mateDepth, 1, MaxPly));
}

bool Driver::IsDecisiveAdvantage(const Board& board) {
    const int side = board.GetSideToMove();
    return board.HasNoPieces(Color::Other(side)) &&
           (board.GetStr8Map(side) != 0 || board.GetCount(side, Piece::Bishop) >= 2);
}

/// Comments on the position after a short search at full strength.
void Driver::RecalculateHint() {
    if (!isCommenting) {
        return;
    }
    Glob::engineMode = Glob::EngineMode::MODE_COMMENT;
    const ScopedValue budget(toolbox.timeForSearch, CommentTime);
    HintSearch(toolbox.board, Levels::HintLevel);
    CommentMove();
    Glob::engineMode = Glob::EngineMode::MODE_UNDEFINED;
}

void Driver::CommentMove() {
    if (Commentator::GetFullComment(search.lastSearchScore, search.thisSearchScore) ==
        Commentator::Comment::NEED_HELP) {
        _console->WriteLine("info string HELP NEEDED");
        _isHelpNeeded = true;
    }
}

void Driver::CommentOncePerPosition() {
    const Key key = toolbox.board.GetHashKey();
    if (!isCommenting || std::ranges::count(_forbiddenComboHash, key) > 0) {
        return;
    }
    CommentMove();
    if (_isHelpNeeded) {
        if (_forbiddenComboHash.size() == MaxForbiddenCombos) {
            _forbiddenComboHash.clear();
        }
        _forbiddenComboHash.push_back(key);
    }
}

} // namespace Engine
