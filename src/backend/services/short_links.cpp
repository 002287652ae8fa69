#include "backend/services/short_links.h"

#include "backend/identity/secrets.h"

#include <QUrl>

namespace Chess::Backend {
namespace {

constexpr int CodeLength = 12;
constexpr qsizetype MaxLinkLength = 1024;

} // namespace

ShortLinks::ShortLinks(RestApi& api, Database& database) : _database(database) {
    _database.Define("short links", {R"(CREATE TABLE short_links (
                                            code TEXT PRIMARY KEY,
                                            user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                            link TEXT NOT NULL, UNIQUE (user_id, link)))"});
    api.Add(Method::Post, "/links", std::bind_front(&ShortLinks::Shorten, this));
    api.AddPublic(Method::Get, "/links/{code}", std::bind_front(&ShortLinks::Resolve, this));
}

Json ShortLinks::Shorten(const User& caller, const Request& request) {
    const auto link = request.Body().at("link").get<QString>();
    const QUrl url(Limited(link, MaxLinkLength), QUrl::StrictMode);
    Require(url.isValid() && url.scheme() == "https", "The link must be an https address.");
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
    return Envelope({{"link", row->Text("link")}});
}

} // namespace Chess::Backend
