#pragma once

#include <QString>

namespace Chess {
class PreferenceStore;
}

namespace Chess::Results {

/// The review of the last game against the engine, kept while the player is on another screen.
class GameReviewSave {
public:
    static constexpr auto KEY_LAST_GAME_REVIEW_SAVE = "key_last_game_review_save";
    static constexpr int StartPosition = -1;

    explicit GameReviewSave(PreferenceStore& preferences) : _preferences(preferences) {}

    /// Overwrites the fields that are stored, and leaves the others.
    void Load();
    void Save();
    void Clear();
    bool Exist() const { return !Len.isEmpty(); }

    /// Loads, and judges the saved moves, or the given ones when no review is saved.
    bool IsLenLongEnoughForAnalysis(const QString& gameLen);

    QString Fen;
    QString Len;
    /// The half-move that the review stood on, from 0.
    int MoveIndex = StartPosition;

private:
    PreferenceStore& _preferences;
};

} // namespace Chess::Results
