/*
 * Describes what the special offer's popup displays and takes the player's requests from it. The
 * state begins empty, is filled once in `Init`, and after that changes only in its purchase flags
 * and its video. The services are held by reference and must outlive the view model.
 */
#pragma once

#include "shop/bonus/bonus_rewards.h"
#include "shop/currency_offer/offer_video.h"
#include "shop/currency_panel/currency_header_holds.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
class UIManager;
} // namespace Chess

namespace Chess::Shop {

class ChessProductFactory;
class ChessPurchaser;
class CurrencyPanelViewModel;
class SpecialOfferHelper;

struct SpecialOfferPopupViewState {
    // False until the offer is filled in, and again while a purchase runs.
    bool IsInteractable = false;
    bool IsBuying = false;
    QString Logo;
    QString ThemeTitle;
    bool HasLogoIdleAnimation = false;
    int GoldValue = 0;
    int EnergyValue = 0;
    QString NoAdsValueText;
    QString PriceText;
    // Measured once, when the popup is filled; the view model doesn't count it down.
    int SecondsLeft = 0;
    BonusRewards Bonus;
    OfferVideoState Video;

    VIEW_FIELDS(IsInteractable, IsBuying, Logo, ThemeTitle, HasLogoIdleAnimation, GoldValue, EnergyValue,
                NoAdsValueText, PriceText, SecondsLeft, Bonus, Video)
};

/// Sells the current special offer. Its opener puts a `CurrencyOfferData` into the bundle: an empty one from
/// the menu, or that of a shortage, which adds the video button. With no offer to sell it closes at once.
class SpecialOfferPopupViewModel : public ViewModel<SpecialOfferPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "SpecialOfferPopupView";

    SpecialOfferPopupViewModel(SpecialOfferHelper& offers, ChessProductFactory& factory,
                               ChessPurchaser& purchaser, BonusPresenter& bonuses, OfferVideo& video,
                               CurrencyPanelViewModel& currencyPanel, LocalizationManager& texts,
                               UIManager& ui)
        : _offers(offers), _factory(factory), _purchaser(purchaser), _bonuses(bonuses), _video(video),
          _currencyPanel(currencyPanel), _texts(texts), _ui(ui) {}

    Q_INVOKABLE void RequestBuySpecialOffer() { Forget(Buy()); }
    Q_INVOKABLE void RequestWatchRV();
    Q_INVOKABLE void RequestBoardPreview(int boardId) { _bonuses.ShowBoardPreview(boardId); }
    Q_INVOKABLE void RequestAvatarPreview(int avatarId) { _bonuses.ShowAvatarPreview(avatarId); }
    Q_INVOKABLE void RequestClose();

private:
    // The real state comes from `Init`, because `Fill` can throw and the popup must then close.
    SpecialOfferPopupViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void Clear() override;

    // Throws when there is no offer, the store can't sell it or it holds no currency, so call it
    // only where that is caught.
    SpecialOfferPopupViewState Fill();
    Task<> Buy();

    SpecialOfferHelper& _offers;
    ChessProductFactory& _factory;
    ChessPurchaser& _purchaser;
    BonusPresenter& _bonuses;
    OfferVideo& _video;
    CurrencyPanelViewModel& _currencyPanel;
    LocalizationManager& _texts;
    UIManager& _ui;
    QString _currentSpecialOfferId;
    // Taken only after a successful `Fill` and released in `Clear`.
    CurrencyHeaderHold _headers;
};

} // namespace Chess::Shop
