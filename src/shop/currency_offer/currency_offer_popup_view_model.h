#pragma once

#include "shop/currency_offer/offer_video.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Shop {

class ChessPurchaser;
class ShopItemMapper;

struct CurrencyOfferPopupViewState {
    QString ExtraValue;
    int IAPCurrencyValue = 0;
    QString IAPCurrencyIcon;
    QString NoAdsDuration;
    QString IAPPrice;
    QString Chest;
    OfferVideoState Video;

    VIEW_FIELDS(ExtraValue, IAPCurrencyValue, IAPCurrencyIcon, NoAdsDuration, IAPPrice, Chest, Video)
};

/// Two ways out of a shortage: a pack to buy, or a video. Opened by `OutOfCurrencyFlow`; it closes at once if
/// the store doesn't know the pack.
class CurrencyOfferPopupViewModel : public ViewModel<CurrencyOfferPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "CurrencyOfferPopupView";

    CurrencyOfferPopupViewModel(ChessPurchaser& purchaser, ShopItemMapper& mapper, OfferVideo& video,
                                UserActivity& activity, ViewModelBundle& bundle, UIManager& ui)
        : _purchaser(purchaser), _mapper(mapper), _video(video), _activity(activity), _bundle(bundle),
          _ui(ui) {}

    Q_INVOKABLE void RequestBuyIAP() { Forget(Buy()); }
    Q_INVOKABLE void RequestRVWatch();
    Q_INVOKABLE void RequestClose();

private:
    CurrencyOfferPopupViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    Task<> Buy();

    ChessPurchaser& _purchaser;
    ShopItemMapper& _mapper;
    OfferVideo& _video;
    UserActivity& _activity;
    ViewModelBundle& _bundle;
    UIManager& _ui;
    CurrencyOfferData _offer;
};

} // namespace Chess::Shop
