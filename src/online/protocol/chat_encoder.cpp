/*
 * Packs a chat message into a JSON object with one member, and a status into a serialized protobuf
 * message carried as text. Reading turns malformed input into an empty message or the default
 * status.
 */
#include "online/protocol/chat_encoder.h"

#include "online/protocol/user_status.pb.h"
#include "runtime/json.h"

namespace Chess::Online::ChatEncoder {
namespace {

using tessera::userstatus::UserStatus;

constexpr auto MessageMember = "message";
constexpr char16_t LastAsciiCharacter = 127;

} // namespace

QString EncodeNakamaMessage(const QString& message) {
    return ToText({{MessageMember, message}});
}

QString DecodeNakamaMessage(const QString& content) {
    const Json json = TryParseJson(content.toUtf8()).value_or(Json());
    const auto message = json.find(MessageMember);
    // The type is checked before the conversion, so a number under the member gives an empty text.
    return message != json.end() && message->is_string() ? message->get<QString>() : QString();
}

QString EncodeUserStatus(OnlineSubstatus substatus) {
    UserStatus status;
    // Both directions cast by number, so the two enums must keep the same values.
    status.set_online_substatus(static_cast<UserStatus::OnlineSubstatus>(substatus));
    return QString::fromStdString(status.SerializeAsString());
}

OnlineSubstatus DecodeUserStatus(const QString& status) {
    std::string bytes;
    for (const QChar character : status) {
        // Gives one byte per character; "é" becomes '?', as anything above 127 does.
        bytes += character.unicode() > LastAsciiCharacter ? '?' : character.toLatin1();
    }
    UserStatus message;
    // Parsing can succeed with a number the enum doesn't name, so that is checked before the cast.
    const bool isKnown =
        message.ParseFromString(bytes) && UserStatus::OnlineSubstatus_IsValid(message.online_substatus());
    return isKnown ? static_cast<OnlineSubstatus>(message.online_substatus()) : OnlineSubstatus::Default;
}

} // namespace Chess::Online::ChatEncoder
