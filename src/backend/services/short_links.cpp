/*
 * Hands out codes for links and remembers for a while when a code was looked up. Shorten stores a
 * link under a code, Resolve gives the link back and records an opening, and TakeOpening lets
 * another feature use up one such opening. Lapsed openings are deleted whenever openings are
 * recorded or taken, so no timer is needed. Deleting a user also removes the links and, through
 * them, the openings.
 */
#include "backend/services/short_links.h"

#include "backend/identity/secrets.h"

#include <QUrl>

namespace Chess::Backend {
namespace {

constexpr int CodeLength = 12;
constexpr qsizetype MaxLinkLength = 1024;

} // namespace

ShortLinks::ShortLinks(RestApi& api, Database& database, Clock& clock)
    : _database(database), _clock(clock), _newLinks(clock, LinksAtOnce, LinksPerSecond) {
    _database.Define("short links",
                     {R"(CREATE TABLE short_links (
                             code TEXT PRIMARY KEY,
                             user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                             link TEXT NOT NULL, UNIQUE (user_id, link)))",
                      R"(CREATE TABLE short_link_openings (
                             code TEXT NOT NULL REFERENCES short_links (code) ON DELETE CASCADE,
                             opened_at INTEGER NOT NULL))",
                      "CREATE INDEX short_link_openings_by_code ON short_link_openings (code, opened_at)"});
    api.Add(Method::Post, "/links", std::bind_front(&ShortLinks::Shorten, this));
    api.AddPublic(Method::Get, "/links/{code}", std::bind_front(&ShortLinks::Resolve, this));
}

Json ShortLinks::Shorten(const User& caller, const Request& request) {
    // Taken before the body is read, so requests with a bad link count against the rate too.
    _newLinks.Take(request);
    const auto link = request.Body().at("link").get<QString>();
    // Strict mode rejects malformed addresses, where the default mode would try to repair them.
    const QUrl url(Limited(link, MaxLinkLength), QUrl::StrictMode);
    Require(url.isValid() && url.scheme() == "https", "The link must be an https address.");
    // A user who shortens the same link twice hits the UNIQUE pair: the new code is dropped and
    // the first row stays. The code must therefore be read back below instead of returning the one
    // just made.
    _database.Execute("INSERT OR IGNORE INTO short_links VALUES (?, ?, ?)", NewSecret(CodeLength), caller.Id,
                      link);
    const auto row =
        _database.SelectOne("SELECT code FROM short_links WHERE user_id = ? AND link = ?", caller.Id, link);
    return Envelope({{"code", row.value().Text("code")}});
}

Json ShortLinks::Resolve(const Request& request) {
    const auto row = _database.SelectOne("SELECT link FROM short_links WHERE code = ?", request.Path("code"));
    if (!row) {
        throw Refusal(Code::NotFound, "No such link.");
    }
    ForgetLapsedOpenings();
    const QString code = request.Path("code");
    _database.Execute("INSERT INTO short_link_openings VALUES (?, ?)", code, _clock.UtcNow());
    // Trims after inserting, so the newest opening is among those kept: a 21st opening pushes out
    // the oldest. The rowid decides between openings recorded at the same time.
    _database.Execute(R"(DELETE FROM short_link_openings WHERE code = ? AND rowid NOT IN (
                             SELECT rowid FROM short_link_openings WHERE code = ?
                             ORDER BY opened_at DESC, rowid DESC LIMIT ?))",
                      code, code, MaxOpenings);
    return Envelope({{"link", row->Text("link")}});
}

bool ShortLinks::TakeOpening(const QString& userId, const std::function<bool(const QUrl& link)>& isWanted) {
    // The query below has no time limit of its own and relies on this to leave out lapsed
    // openings.
    ForgetLapsedOpenings();
    for (const Row& row : _database.Select(R"(SELECT short_link_openings.rowid AS opening, link
                                                  FROM short_link_openings JOIN short_links USING (code)
                                                  WHERE user_id = ? ORDER BY opened_at, opening)",
                                           userId)) {
        if (isWanted(QUrl(row.Text("link")))) {
            // Removing the row is what makes an opening count once. One call uses up one opening,
            // so a link opened twice can satisfy two calls.
            _database.Execute("DELETE FROM short_link_openings WHERE rowid = ?", row.Int64("opening"));
            return true;
        }
    }
    return false;
}

void ShortLinks::ForgetLapsedOpenings() {
    // An opening exactly 24 hours old is already gone. This covers the openings of all links, not
    // just the one being handled.
    _database.Execute("DELETE FROM short_link_openings WHERE opened_at <= ?",
                      _clock.UtcNow() - OpeningLifetime);
}

} // namespace Chess::Backend
