#pragma once

#include <QUrlQuery>

namespace Chess::FriendInvitationParser {

/// The id of the player who shared the link; empty if it has none.
inline QString GetInvitationToken(const QUrl& link) {
    const QUrlQuery query(link.query(QUrl::FullyEncoded).replace('+', "%20"));
    return query.queryItemValue("user_id", QUrl::FullyDecoded);
}

} // namespace Chess::FriendInvitationParser
