/*
 * Lists the social pages that have a URL, provided the remote configuration allows it, and opens
 * the one chosen.
 */
#include "home/support/social_media_view_model.h"

#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"
#include "platform/device.h"

namespace Chess::Home {

SocialMediaViewState SocialMediaViewModel::InitState(const HandOver&) {
    if (!_remoteConfig.IsSocialMediaEnabled()) {
        return {};
    }
    std::vector<SocialPage> pages = {
        {"Instagram", _config.InstagramUrl},
        {"Twitter", _config.TwitterUrl},
        {"Facebook", _config.FacebookUrl},
    };
    std::erase_if(pages, [](const SocialPage& page) { return page.Url.isEmpty(); });
    return {pages};
}

// The index counts the pages left after the filter: if the first has no URL, 0 opens the second.
void SocialMediaViewModel::OpenPage(int index) {
    _device.OpenUrl(State().Pages.at(index).Url);
}

} // namespace Chess::Home
