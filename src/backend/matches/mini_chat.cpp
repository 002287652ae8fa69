/*
 * Registers one route that looks up the caller's running match and pushes the message to the other
 * side.
 */
#include "backend/matches/mini_chat.h"

#include "backend/matches/matches.h"
#include "backend/rest/rest_api.h"
#include "backend/services/push.h"
#include "online/protocol/match_records.h"
#include "online/protocol/social_records.h"

namespace Chess::Backend {
namespace {

constexpr int MaxTextLength = 64;

} // namespace

MiniChat::MiniChat(RestApi& api, Matches& matches, Push& push) {
    // The route is called after this constructor has returned; it refers to matches and push
    // directly, so both must outlive its use.
    const auto relay = [&matches, &push](const User& caller, const Request& request) {
        const Match* match = matches.Find(request.Path("game"));
        // No side means no such match, a finished one or a caller who isn't playing in it; the
        // refusal doesn't tell which.
        const auto side = match ? match->SideOfUser(caller.Id) : std::nullopt;
        if (!side) {
            throw Refusal(Code::NotFound, "No such running game.");
        }
        const auto message = request.Body().get<Online::MiniChatBody>();
        push.Send(match->Player(Engine::Color::Other(*side)).Id,
                  Online::PushNotificationTypes::MinichatSendMessage,
                  {{"context", "game"},
                   {"room_id", match->Id()},
                   {"content_type", Limited(message.ContentType, MaxTextLength)},
                   {"content", Limited(message.Content, MaxTextLength)}});
        return Envelope();
    };
    api.Add(Method::Post, "/minichat/game/rooms/{game}/messages", relay);
}

} // namespace Chess::Backend
