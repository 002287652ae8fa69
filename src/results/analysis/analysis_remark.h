/*
 * Classifies a comment by its opening words and reads a mate distance from its last word.
 */
#pragma once

#include <QString>

namespace Chess::Results {

/// Reads the engine's comment on a move.
class AnalysisRemark {
public:
    static constexpr int NoMate = -1;

    // Trimming matters: a trailing space would make the last section empty and lose the number.
    explicit AnalysisRemark(const QString& comment) : _text(comment.trimmed()) {}

    bool IsBlunderError() const { return _text.startsWith("ERROR"); }
    bool IsMateMissed() const { return _text.startsWith("FAILED TO MATE"); }
    bool IsMateDanger() const { return _text.startsWith("BLUNDERED MATE"); }
    bool IsCheckmate() const { return NumberOfMovesToCheckmate() == 0; }

    // "BLUNDERED MATE IN 2" gives 2; under an "ERROR" opening the same ending gives NoMate.
    int NumberOfMovesToCheckmate() const {
        bool isNumber = false;
        const int moves = _text.section(' ', -1).toInt(&isNumber);
        return isNumber && (IsMateMissed() || IsMateDanger()) ? moves : NoMate;
    }

private:
    QString _text;
};

} // namespace Chess::Results
