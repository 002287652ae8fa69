/*
 * Turns a lesson's script into an OpeningPractice, and names of squares into numbers. ReadLine
 * takes the script line by line: a command sets the position, opens a new move block or adds to
 * the last one, and other text becomes a comment of that block. Order therefore matters, as a
 * block must be open before anything can be added to it. An error raised on the way ends in Parse,
 * so a script is taken whole or not at all.
 */
#include "learning/book/pages/practice_script.h"

#include "core/log/log.h"

#include <QRegularExpression>

namespace Chess::Learning {
namespace {

constexpr int FilesInARank = 8;

// Parse catches just this exception type, so an error in a script has to be raised through here.
[[noreturn]] void Fail(const QString& message) {
    throw std::invalid_argument(message.toStdString());
}

PracticeMove::CastlingType ParseCastling(const QString& notation) {
    if (notation != "O-O" && notation != "O-O-O") {
        Fail("Castling notation error: " + notation + " not supported");
    }
    return notation == "O-O" ? PracticeMove::CastlingType::Short : PracticeMove::CastlingType::Long;
}

PracticeMove::HighlightMap ParseHighlights(const QString& argument) {
    // The last word is the type and all before it the squares: "d5, f7 danger" splits into "d5,
    // f7" and "danger".
    static const QRegularExpression squaresAndType(R"(^(.+)\s+([^\s]+)$)");
    const auto match = squaresAndType.match(argument);
    if (!match.hasMatch()) {
        Fail("#HIGHLIGHT command syntax error");
    }
    PracticeMove::HighlightMap highlights;
    for (const QString& item : match.captured(1).split(',')) {
        const std::pair highlight(item.trimmed(), PracticeMove::HighlightType::Danger);
        // A stray comma leaves an empty item, which is passed over.
        if (highlight.first.isEmpty()) {
            continue;
        }
        if (match.captured(2) != "danger") {
            Fail("Unknown highlight type: " + match.captured(2));
        }
        if (std::ranges::count(highlights, highlight) > 0) {
            Fail("Square highlighted twice: " + highlight.first);
        }
        highlights.push_back(highlight);
    }
    return highlights;
}

void RunCommand(OpeningPractice& practice, const QString& name, const QString& argument) {
    const auto openMove = [&]() -> PracticeMove& {
        if (practice.Moves.empty()) {
            Fail("#" + name + " command must be used in move context");
        }
        return practice.Moves.back();
    };
    if (name == "FEN") {
        practice.Fen = argument;
    } else if (name == "MOVE" || name == "AUTOMOVE" || name == "EOF") {
        // EOF opens a block as well, so text after it no longer goes to the move before. Only MOVE
        // marks the block as the player's.
        practice.Moves.push_back({.IsPlayerMove = name == "MOVE", .Code = argument});
    } else if (name == "CASTLING") {
        // Fetched before the argument is parsed, so a command without a move fails for that reason
        // first.
        PracticeMove& move = openMove();
        move.Castling = ParseCastling(argument);
    } else if (name == "HIGHLIGHT") {
        PracticeMove& move = openMove();
        move.Highlights = ParseHighlights(argument);
    } else {
        Fail("Unsupported command: " + name);
    }
}

void ReadLine(OpeningPractice& practice, const QString& line) {
    static const QRegularExpression commandLine(R"(^#([^\s]+)\s*(.*)$)");
    if (const auto command = commandLine.match(line); command.hasMatch()) {
        RunCommand(practice, command.captured(1), command.captured(2));
    } else if (practice.Moves.empty()) {
        Fail("Unxpected move comment text, aren't you missing #MOVE or #AUTOMOVE commands first?");
    } else {
        practice.Moves.back().Comments << line;
    }
}

OpeningPractice ParseOrFail(const QString& script) {
    // A Windows line end splits twice; the empty line between is dropped below.
    static const QRegularExpression lineEnd("[\r\n]");
    OpeningPractice practice;
    for (const QString& line : script.split(lineEnd)) {
        if (!line.trimmed().isEmpty()) {
            ReadLine(practice, line.trimmed());
        }
    }
    QStringList codes;
    std::ranges::transform(practice.Moves, std::back_inserter(codes), &PracticeMove::Code);
    // Moves e2e4 and e7e5 give "e2e4 e7e5". Without moves this is empty, which the check below
    // turns down.
    practice.Len = codes.join(' ');
    if (practice.Fen.isEmpty() || practice.Len.isEmpty()) {
        Fail("Failed to parse practice string");
    }
    return practice;
}

} // namespace

OpeningPractice PracticeParser::Parse(const QString& script) {
    try {
        return ParseOrFail(script);
    } catch (const std::invalid_argument& error) {
        Log::Error(error.what(), "PracticeParser");
        return {};
    }
}

int OpeningBoardFieldMapper::GetFieldIndex(const QString& name) {
    // The length is tested first, as name[1] needs two characters.
    const qsizetype file = name.size() == 2 ? QStringView(u"abcdefgh").indexOf(name[0]) : -1;
    const qsizetype row = name.size() == 2 ? QStringView(u"87654321").indexOf(name[1]) : -1;
    // e4 has file 4 and row 4, counted down from the eighth rank: 4 * 8 + 4 = 36.
    return file < 0 || row < 0 ? InvalidField : static_cast<int>(row * FilesInARank + file);
}

} // namespace Chess::Learning
