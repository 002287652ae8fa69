#pragma once

#include "shop/store/product_pictures.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Shop {

struct PurchaseSummaryViewState {
    QString ProductIcon;

    VIEW_FIELDS(ProductIcon)
};

/// The view model of the thank-you dialog in `PurchaseConfirmationUI`.
class PurchaseSummaryViewModel : public ViewModel<PurchaseSummaryViewState> {
    Q_OBJECT

public:
    /// A product without a picture changes nothing.
    Q_INVOKABLE void SetProductIcon(const QString& chessProductId) {
        if (const QString picture = ProductPicture(chessProductId); !picture.isEmpty()) {
            SetState({picture});
        }
    }

private:
    PurchaseSummaryViewState InitState(const HandOver&) override { return {"icons/gift"}; }
};

} // namespace Chess::Shop
