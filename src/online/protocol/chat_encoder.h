#pragma once

#include <QString>

namespace Chess::Online {

/// What a player who is online is doing.
enum class OnlineSubstatus { Default, DoNotDisturb, Playing };

/// Writes and reads the content of chat messages and the status text of presences.
/// Both come from other players, so reading never fails.
namespace ChatEncoder {

QString EncodeNakamaMessage(const QString& message);
/// Empty if the content holds no message.
QString DecodeNakamaMessage(const QString& content);

QString EncodeUserStatus(OnlineSubstatus substatus);
/// `Default` if the text holds no known status.
OnlineSubstatus DecodeUserStatus(const QString& status);

} // namespace ChatEncoder
} // namespace Chess::Online
