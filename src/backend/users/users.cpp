#include "backend/users/users.h"

#include "backend/http/refusal.h"
#include "backend/identity/secrets.h"

namespace Chess::Backend {
namespace {

constexpr int UsernameLength = 12;

/// Embeddings, overrides and isolates, which change how the text after them reads, and the invisible marks
/// that change how the text beside them reads.
bool TurnsDirection(char32_t character) {
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069) ||
           character == 0x200E || character == 0x200F || character == 0x061C;
}

/// Control characters, and the line and paragraph separators that break a line as a control would.
bool IsControl(char32_t character) {
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

/// The form in which two names that differ only in case are alike. Capitals first, since a few letters
/// become two as capitals, as "ß" does, which folding alone leaves as they are.
QString Folded(const QString& name) {
    return name.toUpper().toCaseFolded();
}

std::optional<User> Read(const std::optional<Row>& row) {
    return row ? std::optional(Users::FromRow(*row)) : std::nullopt;
}

User Existing(std::optional<User> user) {
    if (!user) {
        throw Refusal(Code::NotFound, "No such user.");
    }
    return std::move(*user);
}

} // namespace

Users::Users(Database& database) : _database(database) {
    _database.Define("users", {R"(CREATE TABLE users (
                                      id TEXT PRIMARY KEY, game_id TEXT NOT NULL UNIQUE, username TEXT UNIQUE,
                                      name TEXT, avatar_id INTEGER, country_code TEXT, is_vip INTEGER,
                                      golden_frame TEXT, highlights TEXT, avatar_url TEXT, lang_tag TEXT,
                                      elo INTEGER, xp INTEGER, is_computer INTEGER))",
                               "CREATE INDEX users_by_elo ON users (elo DESC, id)",
                               "ALTER TABLE users ADD COLUMN folded_username TEXT",
                               "CREATE INDEX users_by_folded_username ON users (folded_username)"});
    _database.Once("user names folded with their capitals", [this] {
        for (const Row& row : _database.Select("SELECT id, username FROM users")) {
            _database.Execute("UPDATE users SET folded_username = ? WHERE id = ?",
                              Folded(row.Text("username")), row.Text("id"));
        }
    });
}

User Users::FromRow(const Row& row) {
    return {.Id = row.Text("id"),
            .GameId = row.Text("game_id"),
            .Username = row.Text("username"),
            .Name = row.Text("name"),
            .AvatarId = row.Int("avatar_id"),
            .CountryCode = row.Text("country_code"),
            .IsVip = row.Flag("is_vip"),
            .GoldenFrame = row.Document("golden_frame").get<std::optional<Online::UserGoldenFrameDto>>(),
            .Highlights = row.Document("highlights").get<Online::HighlightsDto>(),
            .AvatarUrl = row.Text("avatar_url"),
            .LangTag = row.Text("lang_tag"),
            .Elo = row.IsNull("elo") ? std::nullopt : std::optional(row.Int("elo")),
            .Xp = row.Int("xp"),
            .IsComputer = row.Flag("is_computer")};
}

std::optional<User> Users::Find(const QString& id) const {
    return Read(_database.SelectOne("SELECT * FROM users WHERE id = ?", id));
}

std::optional<User> Users::FindByGameId(const QString& gameId) const {
    return Read(_database.SelectOne("SELECT * FROM users WHERE game_id = ?", gameId));
}

std::optional<User> Users::FindByUsername(const QString& username) const {
    return Read(
        _database.SelectOne("SELECT * FROM users WHERE folded_username = ? ORDER BY username = ? DESC",
                            Folded(username), username));
}

User Users::Get(const QString& id) const {
    return Existing(Find(id));
}

User Users::GetByGameId(const QString& gameId) const {
    return Existing(FindByGameId(gameId));
}

User Users::Create(User user) {
    if (user.Id.isEmpty()) {
        user.Id = NewUserId();
    }
    user.GameId = NewUuid();
    user.Username = NewSecret(UsernameLength).toLower();
    _database.Execute("INSERT INTO users (id, game_id) VALUES (?, ?)", user.Id, user.GameId);
    Write(user);
    return user;
}

void Users::Update(const QString& id, const std::function<void(User&)>& change) {
    if (const std::optional<User> before = Find(id)) {
        User after = *before;
        change(after);
        Write(after);
        emit Changed(*before, after);
    }
}

void Users::Delete(const QString& id) {
    if (const std::optional<User> user = Find(id)) {
        emit Deleting(*user);
        _database.Execute("DELETE FROM users WHERE id = ?", id);
    }
}

void Users::Write(const User& user) {
    _database.Execute(R"(UPDATE users SET username = ?, folded_username = ?, name = ?, avatar_id = ?,
                             country_code = ?, is_vip = ?, golden_frame = ?, highlights = ?, avatar_url = ?,
                             lang_tag = ?, elo = ?, xp = ?, is_computer = ?
                         WHERE id = ?)",
                      user.Username, Folded(user.Username), user.Name, user.AvatarId, user.CountryCode,
                      user.IsVip, Json(user.GoldenFrame), Json(user.Highlights), user.AvatarUrl, user.LangTag,
                      user.Elo, user.Xp, user.IsComputer, user.Id);
}

void RequireShowable(const QString& name) {
    for (const char32_t character : name.toUcs4()) {
        Require(!IsControl(character) && !TurnsDirection(character),
                "A name can't hold control characters or turn the text's direction.");
    }
}

} // namespace Chess::Backend
