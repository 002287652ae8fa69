/*
 * Turns a request into the texts and flags that the view shows, and lets the player answer it once
 * per opening. Initialisation stores the request and allows an answer again; the answer then runs
 * the handlers and closes the popup through the UI manager.
 */
#include "ui/framework/simple_popup/simple_popup_view_model.h"

#include "core/texts/localization_manager.h"

namespace Chess {

SimplePopupViewModel::SimplePopupViewModel(UIManager& ui, ViewModelBundle& bundle, LocalizationManager& texts)
    : _ui(ui), _bundle(bundle), _texts(texts) {}

SimplePopupViewState SimplePopupViewModel::InitState(const HandOver& data) {
    // With nothing handed over, the request is empty and its pack comes from the bundle.
    _request = data.Or(SimplePopupRequest());
    _isAnswered = false;
    const auto pack = _request.Pack
                          ? *_request.Pack
                          : _bundle.Get<SimplePopupDataPack>(BundleKey::SimplePopupLocalizationKeys);
    return {
        .TitleText = _texts.Localize(pack.TitleKey),
        .DescriptionText = pack.DescriptionArgument
                               ? _texts.Localize(pack.DescriptionKey, *pack.DescriptionArgument)
                               : _texts.Localize(pack.DescriptionKey),
        .AcceptButtonText = _texts.Localize(pack.AcceptButtonKey),
        .DeclineButtonText = _texts.Localize(pack.DeclineButtonKey),
        .DeclineButtonActive = !pack.DeclineButtonKey.isEmpty(),
        .TitleHeaderActive = !pack.TitleKey.isEmpty(),
        .CloseButtonActive = pack.IsCloseButtonEnabled,
        .Fee = _request.Fee.value_or(0),
        .IsFeeInEnergy = _request.IsFeeInEnergy,
    };
}

void SimplePopupViewModel::Answer(std::function<void()> action) {
    // Initialisation is tested first, so that a call that comes too early does not use up the one
    // answer.
    if (!IsInitialized() || std::exchange(_isAnswered, true)) {
        return;
    }
    // The handlers may change the scene, which closes this popup and clears the request.
    const SimplePopupRequest request = _request;
    // Taken before the handlers run: if one of them ends this opening, the close below is skipped
    // and cannot hit a later popup with the same tag.
    const std::stop_token opening = Lifetime();
    for (const auto& handler : {action, request.OnCloseAction}) {
        if (handler) {
            CallAndReport(handler);
        }
    }
    if (!opening.stop_requested()) {
        _ui.ClosePopup(request.Tag());
    }
}

} // namespace Chess
