/*
 * Carries out the player's answer to the update prompt: home first, then the store page if it is
 * wanted, and closing the prompt last.
 */
#include "ui/framework/errors/wrong_api_view_models.h"

#include "core/config/app_config.h"
#include "platform/device.h"
#include "ui/framework/home/home_context.h"

namespace Chess {

WrongApiViewModel::WrongApiViewModel(HomeContext& home, Device& device, AppConfig& config)
    : _home(home), _device(device), _config(config) {}

QUrl WrongApiViewModel::GetProperAppLink() const {
    return _config.StorePageUrl;
}

void WrongApiViewModel::Answer(bool wantsDownload) {
    if (!State().ButtonsInteractable) {
        return;
    }
    // Cleared before anything else happens, so that a second click returns at the check above.
    Update([](auto& state) { state.ButtonsInteractable = false; });
    _home.OpenMenuHomeScreen();
    if (wantsDownload) {
        _device.OpenUrl(GetProperAppLink());
    }
    Dismiss();
}

} // namespace Chess
