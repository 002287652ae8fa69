/*
 * Turns the data handed to the preview dialog into its view state, and runs the caller's callbacks
 * when the player asks to try or buy.
 */
#include "game/skins/preview/skin_preview_dialog_view_model.h"

#include "ui/framework/popups/dialog_manager.h"

namespace Chess::Game {

SkinPreviewDialogViewState SkinPreviewDialogViewModel::InitState(const HandOver& data) {
    // The data is kept because the view state has no room for the callbacks, which are needed
    // later.
    _data = data.Or(SkinPreviewData());
    if (_data.Zoom == ZoomType::BoardZoom) {
        _preview.Show(_data.UseSelectedSkin ? SkinSource::Selected : SkinSource::Current);
    }
    // PreviewOnly hides the title and both buttons whatever else is set. Without it, BuyOnly hides
    // just the try button.
    return {
        .Zoom = _data.Zoom,
        .Board = &_preview.Board(),
        .AvatarId = _data.AvatarId,
        .IsTitleVisible = !_data.PreviewOnly && _data.TitleVisible,
        .IsTryVisible = !_data.PreviewOnly && !_data.BuyOnly,
        .IsBuyVisible = !_data.PreviewOnly,
        .TryCost = _data.TryCost,
        .BuyCost = _data.BuyCost,
    };
}

void SkinPreviewDialogViewModel::RequestClose() {
    if (_dialogs.IsAttached(Tag)) {
        _dialogs.Dismiss(Tag);
    }
}

void SkinPreviewDialogViewModel::SetBuyButtonActive(bool active) {
    Update([&](auto& state) { state.IsBuyActive = active; });
}

// The function is taken by value, so it outlives a Clear that its own call may lead to.
void SkinPreviewDialogViewModel::Run(std::function<void()> action) {
    if (action) {
        action();
    }
}

} // namespace Chess::Game
