/*
 * Keeps one row per owner and board, and serves a board in pages with the records of requested
 * owners beside them. Ranks aren't stored: they follow from the order by score, highest first,
 * then by `turn`. `Slice` and `Find` must sort alike, or an owner's rank would differ between the
 * page and the owner records. A cursor holds a position, not a record, so pages shift when scores
 * change between requests.
 */
#include "backend/leaderboards/leaderboards.h"

#include "backend/game_server/game_api.h"
#include "backend/http/refusal.h"
#include "backend/storage/database.h"

namespace Chess::Backend {

namespace {

constexpr int DefaultPageSize = 100;
constexpr int MaxPageSize = 1000;

// A cursor is a direction and the number of records above the page's edge: "next-100".
constexpr auto Next = "next";
constexpr auto Previous = "prev";

QString Cursor(const char* direction, int edge) {
    return QString(direction) + '-' + QString::number(edge);
}

struct Span {
    int Offset = 0;
    int Count = 0;
};

// With a limit of 100, "next-100" gives offset 100 and count 100, and "prev-100" gives offset 0
// and count 100. "prev-30" gives offset 0 and count 30: the count is cut to what lies above the
// edge, or the page would repeat records from below it.
Span SpanOf(const QString& cursor, int limit) {
    if (cursor.isEmpty()) {
        return {0, limit};
    }
    const QString direction = cursor.section('-', 0, 0);
    bool isNumber = false;
    // Takes everything after the first dash, so "next--5" reads as -5 and "next-1-2" as no number;
    // both are refused.
    const int edge = cursor.section('-', 1).toInt(&isNumber);
    Require(isNumber && edge >= 0 && (direction == Next || direction == Previous), "The cursor is invalid.");
    return direction == Next ? Span{edge, limit} : Span{std::max(0, edge - limit), std::min(edge, limit)};
}

Leaderboards::Record RecordOf(const Row& row, qint64 rank) {
    return {row.Text("owner_id"), row.Text("username"), row.Int64("score"), rank};
}

} // namespace

Leaderboards::Leaderboards(Database& database, GameApi& api) : _database(database) {
    // Every new score is a new row, so `turn` tells who reached theirs first.
    _database.Define("leaderboards",
                     {R"(CREATE TABLE leaderboard_records (
                             turn INTEGER PRIMARY KEY AUTOINCREMENT, board_id TEXT NOT NULL,
                             owner_id TEXT NOT NULL, username TEXT NOT NULL, score INTEGER NOT NULL,
                             UNIQUE (board_id, owner_id)))",
                      "CREATE INDEX leaderboard_order ON leaderboard_records (board_id, score DESC, turn)"});
    api.Add(Method::Get, "/v2/leaderboard/{id}",
            [this](const User&, const Request& request) { return Json(Page(request.Path("id"), request)); });
}

void Leaderboards::Add(const QString& boardId, const QString& ownerId, const QString& username,
                       qint64 points) {
    const auto held = _database.SelectOne(
        "SELECT score FROM leaderboard_records WHERE board_id = ? AND owner_id = ?", boardId, ownerId);
    // An owner's first points make a row even if they are 0. Later, 0 points must leave the row
    // alone, since replacing it would give it a new `turn` and put the owner behind others with
    // the same score.
    if (!held || points != 0) {
        // The unique pair of board and owner makes this delete the old row and insert one with a
        // higher `turn`. If one owner reaches 50 at turn 7 and another at turn 8, the first stays
        // ahead.
        _database.Execute(
            "REPLACE INTO leaderboard_records (board_id, owner_id, username, score) VALUES (?, ?, ?, ?)",
            boardId, ownerId, username, (held ? held->Int64("score") : 0) + points);
    }
}

void Leaderboards::RemoveOwner(const QString& ownerId) {
    _database.Execute("DELETE FROM leaderboard_records WHERE owner_id = ?", ownerId);
}

auto Leaderboards::Find(const QString& boardId, const QString& ownerId) const -> std::optional<Record> {
    // The inner query numbers the whole board before the outer one picks the owner. With the
    // owner's condition inside, everyone would come first.
    const auto row = _database.SelectOne(
        R"(SELECT * FROM (SELECT *, row_number() OVER (ORDER BY score DESC, turn) AS place
                          FROM leaderboard_records WHERE board_id = ?) WHERE owner_id = ?)",
        boardId, ownerId);
    return row ? std::optional(RecordOf(*row, row->Int64("place"))) : std::nullopt;
}

int Leaderboards::Size(const QString& boardId) const {
    // A count gives a row even for an empty board, so the result can be dereferenced.
    return _database
        .SelectOne("SELECT count(*) AS size FROM leaderboard_records WHERE board_id = ?", boardId)
        ->Int("size");
}

Online::LeaderboardRecordList Leaderboards::Page(const QString& boardId, const Request& request) const {
    const Span span =
        SpanOf(request.Query("cursor"), request.QueryCount("limit", DefaultPageSize, MaxPageSize));
    Online::LeaderboardRecordList page{.Records = Slice(boardId, span.Offset, span.Count)};
    if (span.Offset > 0) {
        page.PrevCursor = Cursor(Previous, span.Offset);
    }
    // Uses the number of records found, as the last page may be short. On a board of 250 with a
    // limit of 100, offset 100 gives "prev-100" and "next-200"; offset 200 finds 50, ends at 250
    // and gets no next cursor.
    if (const int end = span.Offset + int(page.Records.size()); end < Size(boardId)) {
        page.NextCursor = Cursor(Next, end);
    }
    for (const QString& ownerId : request.QueryList("owner_ids")) {
        // Owners without a record on this board are left out, so the list can be shorter than the
        // one asked for. Their ranks count from the top of the board, whatever page is shown.
        if (const auto record = Find(boardId, ownerId)) {
            page.OwnerRecords.push_back(*record);
        }
    }
    return page;
}

auto Leaderboards::Slice(const QString& boardId, int offset, int count) const -> std::vector<Record> {
    std::vector<Record> records;
    for (const Row& row : _database.Select("SELECT * FROM leaderboard_records WHERE board_id = ? ORDER BY "
                                           "score DESC, turn LIMIT ? OFFSET ?",
                                           boardId, count, offset)) {
        // The size is read before the record is added: at offset 100 the first record gets rank
        // 101.
        records.push_back(RecordOf(row, offset + qint64(records.size()) + 1));
    }
    return records;
}

} // namespace Chess::Backend
