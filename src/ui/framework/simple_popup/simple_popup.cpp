/*
 * Sends a question to the UI manager as a popup, or wraps its handlers into an answer that can be
 * awaited.
 */
#include "ui/framework/simple_popup/simple_popup.h"

namespace Chess {

void SimplePopup::Show(SimplePopupRequest request) {
    _ui.ShowPopup(request.Tag(), request, request.OnPopupDestroyed);
}

Task<SimplePopupAnswer> SimplePopup::Ask(SimplePopupDataPack pack, std::optional<int> fee) {
    using enum SimplePopupAnswer;
    const Completion<SimplePopupAnswer> answer;
    const auto give = [&](SimplePopupAnswer value) {
        return [answer, value] { answer.TrySetResult(value); };
    };
    // An answer's handler runs before the closing one, so Accepted or Declined is set before
    // Dismissed is tried.
    Show({std::move(pack), give(Accepted), give(Declined), give(Dismissed), give(Dismissed), fee});
    return answer.Wait();
}

} // namespace Chess
