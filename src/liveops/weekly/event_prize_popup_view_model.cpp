/*
 * Runs the main popup of a weekly event from opening to payout. InitState brings the board up to
 * date, then Init loads the room that decides the price of a game, and the board animation starts
 * once that load has ended either way. The view calls back from there: RequestCheckRewards starts
 * the chest animation if a prize waits, and RequestClaimRewards credits it and closes the popup
 * after the currency animations. Clear drops the tournament, which the Request methods test before
 * they do anything.
 */
#include "liveops/weekly/event_prize_popup_view_model.h"

#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "liveops/weekly/event_room.h"
#include "liveops/weekly/event_variant.h"
#include "online/protocol/online_errors.h"
#include "online/screens/context/online_game_context.h"
#include "platform/preference_store.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::LiveOps {

EventPrizePopupViewState EventPrizePopupViewModel::InitState(const HandOver& data) {
    if (data.IsEmpty()) {
        throw std::invalid_argument("Tournament is missing, forget to pass it?");
    }
    _tournament = data.As<WeeklyTournamentPtr>();
    // The board first, since opening it may finish the race.
    QVariantMap board = OpenBoard();
    return {.TitleText = _services.Texts.Localize(Variant().PrizeDescriptionKey, GamesToWin()),
            .IsPlayButtonInteractable = !_tournament->IsFinished(),
            .Board = std::move(board)};
}

void EventPrizePopupViewModel::Init(const HandOver&) {
    Forget(LoadRoom());
}

void EventPrizePopupViewModel::Clear() {
    _services.Ui.ClosePanel(ErrorPanelViewModel::Tag);
    _roomData.reset();
    _tournament.reset();
}

Task<> EventPrizePopupViewModel::LoadRoom() {
    try {
        _roomData = EventRoomOf(co_await _services.Rooms.GetOnlineRoomsData(false));
        // Fee() asks the room whether it is free, so the room has to be stored first.
        const Accounts::Amount fee = _services.Wallet.AmountOf(Fee());
        Update([&](auto& state) {
            state.GoldPrice = fee.Gold;
            state.EnergyPrice = fee.Energy;
        });
    } catch (const Online::NoInternetException&) {
        _services.Ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_services.Texts));
        DisablePlay();
    } catch (const std::exception& error) {
        Log::Error(Format("Could not get list of rooms: {0}", error.what()), this);
        // There is no room to play in.
        DisablePlay();
    }
    // Reached after a failed load too, so the board still moves, and the reward check that follows
    // it doesn't depend on the rooms.
    RaiseEffect(EventPrizePopupViewEffect::PlayBoardAnimation());
}

void EventPrizePopupViewModel::DisablePlay() {
    Update([](auto& state) { state.IsPlayButtonInteractable = false; });
}

void EventPrizePopupViewModel::RequestPlay() {
    // Until the rooms have come, there is none to open.
    if (!_tournament || !State().IsPlayButtonInteractable || !_roomData) {
        return;
    }
    if (!_services.Wallet.IsAffordable(Fee())) {
        return HandleInsufficientFunds();
    }
    (_services.Activity.*Variant().GameStarted)();
    // A copy, since the change of scene clears this popup.
    _services.Context.OpenQuickMatchmakingScreen(Online::OnlineRoomData(*_roomData));
}

void EventPrizePopupViewModel::HandleInsufficientFunds() {
    std::function<void()> onClose;
    if (Variant().ReturnsAfterOffer) {
        // The bound callback holds its own shared pointer, so it still has the tournament after
        // Clear has reset the member. For the race it stays empty, and nothing reopens.
        onClose = std::bind_front(&EventPopups::Open, &_services.Popups, _tournament);
    }
    // The fee is known to be out of reach here, so enough energy means that gold is short. When
    // both are short, energy is offered: with a fee of 100 gold and 1 energy, a balance of 50 and
    // 0 leads to the energy offer, and one of 50 and 1 to the gold offer.
    if (_services.Wallet.Balance().HasEnergy(_services.Wallet.AmountOf(Fee()).Energy)) {
        _services.Offer.UserNeedsGold(std::move(onClose), true);
    } else {
        _services.Offer.UserNeedsEnergy(std::move(onClose), true);
    }
}

void EventPrizePopupViewModel::RequestClose() {
    if (!_tournament) {
        return;
    }
    _services.Ui.ClosePopup(Variant().PrizePopup);
}

void EventPrizePopupViewModel::RequestCheckRewards() {
    // A place on the podium alone is not enough: the board may be opened again after its prize was claimed,
    // and would pay it twice.
    if (_tournament && _tournament->HasPlayerRewardsToClaim()) {
        RaiseEffect(EventPrizePopupViewEffect::PlayChestAnimation{PrizePlace()});
    }
}

void EventPrizePopupViewModel::RequestClaimRewards() {
    if (!_tournament) {
        return;
    }
    if (!_tournament->HasPlayerRewardsToClaim()) {
        return Log::Error(Format("Can't claim rewards for place {0}", PrizePlace()), this);
    }
    // Connected before the commit below, so that the popup can't miss a signal which the credit
    // brings about.
    Observe(_services.CurrencyPanel, &Shop::CurrencyPanelViewModel::OnAllAnimationsDone,
            [this] { RequestClose(); });
    ReportPrize();
    // The reward may be asked for only while there is one to claim, so it is fetched before
    // ClaimRewards.
    Accounts::Transaction prize = _services.Wallet.New(_tournament->GetPlayerReward());
    // Written as one batch: if the two were saved apart, a stop between them would leave the prize
    // marked as claimed but never credited.
    _services.Preferences.WriteTogether([&] {
        _tournament->ClaimRewards();
        prize.Commit();
    });
}

const EventVariant& EventPrizePopupViewModel::Variant() const {
    return EventVariant::Of(_tournament->GetLiveOpsType());
}

const Accounts::DefinedTransaction& EventPrizePopupViewModel::Fee() const {
    // Throws std::bad_optional_access while the room is unknown, so callers must have stored or
    // checked _roomData first.
    return _roomData.value().IsFree() ? Accounts::Fee::OnlineGameFree : Accounts::Fee::OnlineGame;
}

} // namespace Chess::LiveOps
