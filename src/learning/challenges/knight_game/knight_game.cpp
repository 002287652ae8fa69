/*
 * Runs a knight's jumps over the fields of one level, with the progress and the last puzzle's
 * result shared through `ChallengeLevelsSO`. `StartGame` builds the board and places the knight by
 * that result or by the stored field. Each jump ends in `EndPieceMovement`: on a free field it is
 * saved and play goes on, while on another a challenge has to start, or the knight jumps back.
 */
#include "learning/challenges/knight_game/knight_game.h"

#include "core/audio/audio_controller.h"
#include "learning/challenges/progress/challenge_levels.h"

namespace Chess::Learning {
namespace {

using namespace Game;

struct FieldLook {
    const char* Picture;
    AudioClipKey LandingSound;
};

// The amount's number picks the row, so the rows must keep the order of `GoldAmount`; a number
// past the fourth row throws.
const FieldLook& LookOf(GoldAmount amount) {
    static constexpr std::array<FieldLook, 4> Looks{{
        {"", AudioClipKey::EMPTY_FIELD},
        {"gold_small", AudioClipKey::COIN},
        {"gold_pile", AudioClipKey::COIN_PURSE},
        {"gold_sack", AudioClipKey::COIN_PURSE},
    }};
    return Looks.at(static_cast<std::size_t>(amount));
}

constexpr auto ConqueredPicture = "challenges/hoofprint";
constexpr auto KnightPicture = "challenges/knight";

const Level& RequireCurrentLevel(const ChallengePreferences& progress) {
    if (!progress.CurrentLevel) {
        throw std::logic_error("No level set, enter this screen from challenges");
    }
    return *progress.CurrentLevel;
}

// Rounds down to a full square, as the engine is given a square board: 64 fields give 64, while 30
// give a side of 5 and so 25.
int SquareCount(const Level& level) {
    const auto side = static_cast<int>(std::sqrt(level.FieldCount()));
    return side * side;
}

} // namespace

GoldAmount RewardToGoldAmount(int gold) {
    using enum GoldAmount;
    // The bounds belong to the smaller amount: 25 is small, 26 and 50 are medium, 51 is big, and
    // zero or less is none.
    return gold > 50 ? GOLD_BIG : gold > 25 ? GOLD_MEDIUM : gold > 0 ? GOLD_SMALL : GOLD_NONE;
}

KnightGame::KnightGame(ChallengeLevelsSO& levels, ChallengeStarter startChallenge, GameServices& services)
    : ChessGame(services, Opposition::SinglePlayer), _levels(levels),
      _startChallenge(std::move(startChallenge)), _level(RequireCurrentLevel(levels.Progress)),
      _engine(SquareCount(_level)) {
    // Laid out before any view sees it, so that none builds the squares of a chess board first.
    Board().SetLayout(Layout());
}

LevelProgress& KnightGame::Progress() const {
    return _levels.Progress.levelProgresses.at(_level.Index());
}

void KnightGame::StartGame() {
    Players().SetupPlayers(KnightColor);
    BuildBoard();
    const ChallengeResult& result = _levels.Result;
    if (result.status == ChallegeStatus::LOST) {
        // After a lost puzzle the knight is first shown on the field it failed to take, and goes
        // back to where it jumped from after the delay.
        _revert = _services.Time.After(RevertDelay, [this, start = result.startIndex] { JumpBack(start); });
    } else {
        Progress().KnightPosition = _knightField;
        UpdateSideToMove();
    }
}

int KnightGame::InitialPosition() const {
    // Once a puzzle has been played, its field decides the place, whether it was won or lost; the
    // stored field counts only while the status is still `PLAYING`.
    if (_levels.Result.status != ChallegeStatus::PLAYING) {
        return _levels.Result.targetIndex;
    }
    const int stored = Progress().KnightPosition;
    // A stored field that the level no longer has, as after a change of the level's layout, would put the
    // knight off the board; it starts again from the level's start instead.
    return stored >= 0 && stored < Board().TileCount() ? stored : _level.mini_game.start_field;
}

void KnightGame::BuildBoard() {
    BoardModel& board = Board();
    board.SetLayout(Layout());
    QStringList pictures;
    for (int field = 0; field < board.TileCount(); ++field) {
        pictures.append(Progress().IsCleared(field) ? ConqueredPicture : LookOf(GoldOn(field)).Picture);
    }
    board.SetFieldPictures(std::move(pictures));
    _knightField = InitialPosition();
    board.AddPiece(KnightColor, Knight, _knightField).SetSkin(KnightPicture);
}

GoldAmount KnightGame::GoldOn(int field) const {
    return RewardToGoldAmount(Progress().IsCleared(field) ? 0 : _level.mini_game.fields.at(field).gold);
}

bool KnightGame::IsFree(int field) const {
    // The start field can be entered without a puzzle until the first field is cleared; after that
    // it is free only if it has been cleared itself.
    const bool isUnresolvedStartField =
        field == _level.mini_game.start_field && Progress().ClearedCount() == 0;
    return Progress().IsCleared(field) || isUnresolvedStartField;
}

void KnightGame::UpdateCurrentPlayerMoves() {
    CurrentPlayer().AvailableMoves = _engine.GetAvailableMovesAsObject(_knightField);
}

void KnightGame::OnPlayerTurn(Player& player) {
    SetState<PlayerTurnGameState>();
    // The press and release on the knight's field come before the painting, because
    // `UpdateBoardScheme` marks jumps only for a player with a selected piece.
    player.FingerDown(_knightField);
    player.FingerUp();
    UpdateBoardScheme();
}

void KnightGame::PlayMove(const MoveObject& move) {
    _services.Sounds.PlaySound("piece_select");
    // A cleared field counts as having no gold, so landing on it again plays the sound of an empty
    // field.
    _services.Sounds.PlaySound(LookOf(GoldOn(move.secondSquare)).LandingSound);
    CurrentPlayer().ClearSelections();
    StartPieceMovement(move.firstSquare, move.secondSquare);
}

void KnightGame::JumpBack(int field) {
    // Set before the movement starts, since `EndPieceMovement` uses it to tell a return from a
    // jump the player chose.
    _isJumpingBack = true;
    StartPieceMovement(_knightField, field);
}

void KnightGame::EndPieceMovement(ChessPiece& piece, int targetTileIndex) {
    Board().SetPiece(targetTileIndex, piece);
    // The knight's field changes before the landing is judged, so `from` keeps the old one for the
    // challenge and for a jump back.
    const int from = std::exchange(_knightField, targetTileIndex);
    // The flag is cleared as it is read, so it covers one landing. A return is accepted on any
    // field; otherwise a field that isn't free would ask for a challenge again.
    if (std::exchange(_isJumpingBack, false) || IsFree(targetTileIndex)) {
        Progress().KnightPosition = targetTileIndex;
        _levels.Result.status = ChallegeStatus::PLAYING;
        _levels.SaveStorage();
        UpdateSideToMove();
    } else if (_startChallenge(_level.mini_game.fields.at(targetTileIndex).challenge_id, from,
                               targetTileIndex)) {
        SetState<PauseGameState>();
    } else {
        // If a jump from 10 to 27 starts no challenge, `_knightField` is already 27, so this moves
        // the knight from 27 to 10, where the landing is saved.
        JumpBack(from);
    }
}

void KnightGame::UpdateBoardScheme() {
    const Player* player = Players().GetCurrentPlayer();
    if (!player) {
        return;
    }
    using enum ETilePaintType;
    using TilePaintProvider::GetTilePaint;
    std::vector<TilePaint> paints(Board().TileCount());
    if (player->HasSelectedPiece()) {
        paints[_knightField] = GetTilePaint(MOVE_START);
        for (const MoveObject& jump : player->AvailableMoves) {
            paints[jump.secondSquare] = GetTilePaint(MOVE_PATH, ShowsSomething(jump.secondSquare));
        }
    }
    // Painted after the jumps, so a wrong tap replaces any paint its field already has.
    if (player->IsWrongTap()) {
        paints[player->SelectedTileIndex] = GetTilePaint(WRONG_SELECTION);
    }
    Board().SetPaints(std::move(paints));
    Board().SetDragTile(player->DragHighlightTileIndex);
}

std::vector<int> KnightGame::TutorialAreaPositions() const {
    // The knight's own field comes first and is there even when no jump is added.
    std::vector fields{_knightField};
    for (const MoveObject& jump : _engine.GetAvailableMovesAsObject(_knightField)) {
        if (ShowsSomething(jump.secondSquare)) {
            fields.push_back(jump.secondSquare);
        }
    }
    return fields;
}

} // namespace Chess::Learning
