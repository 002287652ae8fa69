/*
 * Keeps the last review as one JSON object in the preferences, and tells whether a game has enough
 * moves to analyse.
 */
#include "results/review/game_review_save.h"

#include "core/json/lenient_json.h"
#include "core/texts/len_utils.h"
#include "platform/preference_store.h"

namespace Chess::Results {
namespace {

constexpr int MinLenLengthForAnalysis = 3;

} // namespace

void GameReviewSave::Load() {
    const std::string text = _preferences.GetString(KEY_LAST_GAME_REVIEW_SAVE).toStdString();
    // Parsing without exceptions turns a missing or broken text into a value that is no object, so
    // the fields keep what they had.
    if (const Json stored = Json::parse(text, nullptr, false); stored.is_object()) {
        ReadMember(stored, "fen", Fen);
        ReadMember(stored, "len", Len);
        ReadMember(stored, "moveIndex", MoveIndex);
    }
}

void GameReviewSave::Save() {
    const Json stored = {{"fen", Fen}, {"len", Len}, {"moveIndex", MoveIndex}};
    _preferences.Set(KEY_LAST_GAME_REVIEW_SAVE, QString::fromStdString(stored.dump()));
}

void GameReviewSave::Clear() {
    Fen.clear();
    Len.clear();
    MoveIndex = StartPosition;
    Save();
}

bool GameReviewSave::IsLenLongEnoughForAnalysis(const QString& gameLen) {
    // This overwrites unsaved changes in the fields with what is stored, so call `Save` first to
    // keep them.
    Load();
    return LENUtils::SplitLen(Exist() ? Len : gameLen).size() >= MinLenLengthForAnalysis;
}

} // namespace Chess::Results
