#pragma once

#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/simple_popup/simple_popup_data_pack.h"

namespace Chess {

/// A question and what its answers do. Texts and handlers always travel together.
struct SimplePopupRequest {
    /// Without one, the pack under `BundleKey::SimplePopupLocalizationKeys` is used.
    std::optional<SimplePopupDataPack> Pack;
    std::function<void()> PositiveAction;
    std::function<void()> NegativeAction;
    /// After either of those, and for the close button and the background: as the popup starts to hide.
    std::function<void()> OnCloseAction;
    /// When the popup is gone, whatever closed it.
    std::function<void()> OnPopupDestroyed;
    /// With a price, the question is shown by "SimplePopupFeeView".
    std::optional<int> Fee;
    /// Otherwise it is in gold.
    bool IsFeeInEnergy = false;

    QString Tag() const { return Fee ? "SimplePopupFeeView" : "SimplePopupView"; }
};

enum class SimplePopupAnswer { Accepted, Declined, Dismissed };

/// The game's general question and notice box.
///
///     if (co_await _popup.Ask(SurrenderDataPack) == SimplePopupAnswer::Accepted) { ... }
class SimplePopup {
public:
    explicit SimplePopup(UIManager& ui) : _ui(ui) {}

    void Show(SimplePopupRequest request);

    /// Done as soon as the player answers. A popup that something else closes counts as dismissed.
    Task<SimplePopupAnswer> Ask(SimplePopupDataPack pack, std::optional<int> fee = {});

private:
    UIManager& _ui;
};

} // namespace Chess
