/*
 * Takes proposals for new clans, and decides on them after a delay. Propose checks a proposal and
 * stores it, ReviewLater waits, and Review removes it and either founds the clan or turns it down,
 * with news to the player in both cases. The table keeps waiting proposals across a restart, and
 * its keys allow one for a player and one for a name. ClanMembership asks IsWaiting, so that
 * nobody joins a clan while their own is pending.
 */
#include "backend/clans/clan_moderation.h"

#include "backend/http/refusal.h"
#include "online/protocol/social_records.h"

#include <QRegularExpression>

namespace Chess::Backend {

using namespace Online;

namespace {

constexpr qsizetype MaxCountryCodeLength = 8;
constexpr qsizetype MaxAvatarUrlLength = 128;

// One letter or digit, then 4 to 19 more characters: "Chess" passes as 1 + 4, while "Rook" is one
// short. Combining marks are allowed after the first character.
bool IsWellFormed(const QString& name) {
    return QRegularExpression(R"(^[\p{L}\p{N}][\p{L}\p{M}\p{N} '&.!_-]{4,19}$)").match(name).hasMatch();
}

// Folding the case lets lower-case patterns suffice. Whole words are matched, with an optional
// plural: "Royal Idiots" is turned down, "Staffordshire" is not.
bool IsAcceptable(const QString& name) {
    const QRegularExpression unwanted(R"(\b(admin|moderator|official|staff|cheater|idiot|moron)s?\b)");
    return !name.toCaseFolded().contains(unwanted);
}

} // namespace

ClanModeration::ClanModeration(GameApi& api, Database& database, ClanStore& clans, ClanNews& news,
                               Clock& clock)
    : _database(database), _clans(clans), _news(news), _clock(clock) {
    _database.Define("clan proposals", {R"(CREATE TABLE clan_proposals (
                                               user_id TEXT PRIMARY KEY REFERENCES users (id) ON DELETE CASCADE,
                                               folded_name TEXT NOT NULL UNIQUE,
                                               clan TEXT NOT NULL))"});
    api.AddRpc(Rpcid::ClansCreate, std::bind_front(&ClanModeration::Propose, this));
    // A restart loses the waits but not the rows, so each proposal gets a new wait of full length.
    for (const Row& row : _database.Select("SELECT user_id FROM clan_proposals")) {
        Forget(ReviewLater(row.Text("user_id")));
    }
}

std::optional<ClanCreatePayload> ClanModeration::ProposalOf(const QString& userId) const {
    const auto row = _database.SelectOne("SELECT clan FROM clan_proposals WHERE user_id = ?", userId);
    return row ? std::optional(row->Document("clan").get<ClanCreatePayload>()) : std::nullopt;
}

Json ClanModeration::Propose(const User& caller, const Json& payload) {
    auto clan = payload.get<ClanCreatePayload>();
    // Done before the comparison below, since the stored proposal has its spaces tidied too; a
    // repeat would otherwise look like a second clan.
    clan.ClanName = clan.ClanName.simplified();
    Limited(clan.ClanLanguage, MaxCountryCodeLength);
    Limited(clan.AvatarUrl, MaxAvatarUrlLength);

    const auto waiting = ProposalOf(caller.Id);
    if (waiting == clan) {
        // The game repeats a request whose reply was lost.
        return Json::object();
    }
    // A seat of any role counts, even an applicant's.
    if (waiting || _clans.SeatOf(caller.Id)) {
        throw Refusal(Code::FailedPrecondition, "You have a clan already.");
    }
    Require(IsWellFormed(clan.ClanName), "A clan's name is 5 to 20 letters, digits and plain marks.");
    const QString foldedName = clan.ClanName.toCaseFolded();
    // A name may belong to a founded clan or to a waiting proposal, and these are in separate
    // tables. Both compare folded names, so "GOLDEN ROOKS" clashes with "Golden Rooks".
    if (_clans.IsNameTaken(clan.ClanName) ||
        _database.SelectOne("SELECT 1 FROM clan_proposals WHERE folded_name = ?", foldedName)) {
        throw Refusal(Code::AlreadyExists, "There is a clan of that name.");
    }
    _database.Execute("INSERT INTO clan_proposals VALUES (?, ?, ?)", caller.Id, foldedName, Json(clan));
    Forget(ReviewLater(caller.Id));
    return Json::object();
}

Task<> ClanModeration::ReviewLater(QString userId) {
    co_await _clock.Delay(ReviewTime, Lifetime());
    // Removing the proposal and founding the clan succeed or fail together, so an error can't lose
    // the proposal halfway.
    _database.Atomically([&] { Review(userId); });
}

void ClanModeration::Review(const QString& userId) {
    const auto clan = ProposalOf(userId);
    // The proposal goes along with its user's row, so an account deleted during the wait leaves
    // nothing to decide.
    if (!clan) {
        return;
    }
    _database.Execute("DELETE FROM clan_proposals WHERE user_id = ?", userId);
    if (IsAcceptable(clan->ClanName)) {
        // Found runs before Send, as its argument, so the clan exists by the time the player hears
        // of it.
        _news.Send(userId, NotificationCode::ClanModerationAccepted,
                   PushNotificationTypes::ClanAcceptedByModeration, _clans.Found(*clan, {userId}));
    } else {
        _news.Send(userId, NotificationCode::ClanModerationRejected,
                   PushNotificationTypes::ClanRejectedByModeration);
    }
}

} // namespace Chess::Backend
