#pragma once

namespace Chess::Backend {

class Matches;
class Push;
class RestApi;

/// "/minichat": passes an emoji on to the opponent in a running match, as a push message.
class MiniChat {
public:
    MiniChat(RestApi& api, Matches& matches, Push& push);
};

} // namespace Chess::Backend
