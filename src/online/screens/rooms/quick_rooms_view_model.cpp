/*
 * Fills the screen of quick rooms and its Elo ranking. `InitState` takes over the event data, then
 * `Init` connects the panels and starts `LoadRooms`, which keeps the rooms in `_rooms` for
 * `OpenRoom` to look up. Rooms and rankings load in coroutines that may overlap and share one
 * count of running loads for the spinner. A failure ends in the error layout for the rooms and in
 * an error panel for the ranking.
 */
#include "online/screens/rooms/quick_rooms_view_model.h"

#include "account/player_card/player_card_popup_view_model.h"
#include "account/signed_in/account.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "account/widgets/play_more_view_models.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "core/player/storages.h"
#include "core/rooms/online_game_preferences.h"
#include "online/protocol/online_errors.h"
#include "online/screens/context/generic_online_context_state.h"
#include "online/screens/quick/quick_game_events.h"
#include "online/service/service.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/errors/online_api_error_handler.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Online {

using Results::RankingType;

QuickRoomsViewModel::QuickRoomsViewModel(OnlineModeServices& mode, RoomsRepository& rooms,
                                         OnlineRoomsPreferences& roomsPreferences, PrefsStorage& prefs,
                                         GameRemoteConfig& remoteConfig, OnlineApiErrorHandler& errors,
                                         Accounts::IOutOfCurrencyOffer& offer,
                                         Results::EloRankingPanel& ranking,
                                         Shop::CurrencyPanelViewModel& currencyPanel, Shop::ShopPopup& shop,
                                         QuickGameEvents& events, LocalizationManager& texts)
    : _mode(mode), _repository(rooms), _roomsPreferences(roomsPreferences), _prefs(prefs),
      _remoteConfig(remoteConfig), _errors(errors), _offer(offer), _ranking(ranking),
      _currencyPanel(currencyPanel), _shop(shop), _events(events), _texts(texts) {}

QuickRoomsViewState QuickRoomsViewModel::InitState(const HandOver& data) {
    // Without a handed-over value, as when the player does not come from a game, no point flies.
    _liveOpsPointAnimationEnabled = data.Or(false);
    _loadsRunning = 0;
    return {.EventsOverlay = _events.RoomsOverlay, .EventsBanner = _events.RoomsBanner};
}

void QuickRoomsViewModel::Init(const HandOver&) {
    Observe(_currencyPanel, &Shop::CurrencyPanelViewModel::OnShopTabRequested, [this] { _shop.Open(); });
    Observe(_ranking, &Results::EloRankingPanel::OnTabChanged,
            [this](RankingType type) { Forget(LoadRanking(type, false)); });
    Forget(LoadRooms());
}

void QuickRoomsViewModel::Clear() {
    // With no rooms left, `OpenRoom` finds nothing to open. The ranking panel is only borrowed, so
    // its listeners, which hold `this`, are removed, and an error panel left by `LoadRanking` is
    // closed.
    _rooms.clear();
    _ranking.ClearListeners();
    _mode.Ui.ClosePanel(ErrorPanelViewModel::Tag);
}

// A count is needed because loads overlap: rooms raise it from 0 to 1, a ranking to 2, the first
// to finish lowers it to 1 and the spinner stays until the other brings it to 0. The caller keeps
// the returned guard in its coroutine, so it lasts across `co_await` and also counts down on an
// exception. The deduced return type requires this definition to stand above its callers.
auto QuickRoomsViewModel::WhileLoading() {
    const auto count = [this](int change) {
        _loadsRunning += change;
        Update([this](auto& state) { state.IsLoading = _loadsRunning > 0; });
    };
    count(1);
    return Finally([count] { count(-1); });
}

Task<> QuickRoomsViewModel::LoadRooms() {
    const auto loading = WhileLoading();
    try {
        _rooms = co_await _repository.GetOnlineRoomsData(true);
        // An empty list counts as a failure. The exception is logged and then caught below, so the
        // player gets the error layout and not a blank list.
        if (_rooms.empty()) {
            const std::runtime_error error("There are no available online rooms to play");
            Log::RecordException(error);
            throw error;
        }
        // The changes are made on a copy and set in one go, so the view never sees new rooms with
        // the old page or error flag.
        QuickRoomsViewState state = State();
        // A repeated load starts from a filled state and would otherwise list the rooms twice.
        state.Rooms.clear();
        for (const OnlineRoomData& room : _rooms) {
            state.Rooms.push_back(RoomCellViewState::Of(room, room.CurrentFee, _texts));
        }
        // This reads `_rooms`, so it has to follow the load.
        state.StartingPage = ChooseStartingPage();
        state.ErrorLayoutEnabled = false;
        SetState(std::move(state));
    } catch (const std::exception&) {
        Update([](auto& state) { state.ErrorLayoutEnabled = true; });
        // For a lost connection the error layout is enough; other errors also go to the common
        // handler.
        if (!ErrorAs<NoInternetException>(std::current_exception())) {
            _errors.HandleError(std::current_exception(), false, false);
        }
    }
}

int QuickRoomsViewModel::ChooseStartingPage() {
    // A reference, so each assignment below also changes the stored preference.
    int& page = _roomsPreferences.LastVisibleRoomIndex;
    const auto enabled = static_cast<int>(std::ranges::count(_rooms, true, &OnlineRoomData::IsEnabled));
    // Keeps the page among the enabled rooms, which are taken to come first in the list. With 5
    // enabled, a stored 7 becomes 4; with none enabled the upper bound is -1 and the page becomes
    // 0.
    page = std::max(0, std::min(page, enabled - 1));
    // A new line-up of rooms starts on its first.
    if (const int version = _remoteConfig.GetRoomsMigrationModelVersion();
        _prefs.RoomsMigrationVersion.Value() < version) {
        // Storing the version makes the reset happen once: with 2 stored and 3 configured the page
        // goes to 0, and on the next load 3 is no longer below 3.
        _prefs.RoomsMigrationVersion.Set(version);
        page = 0;
    }
    Log::Info(Format("[BULLET] Apply {0}", _rooms.size()));
    return page;
}

void QuickRoomsViewModel::RequestBack() {
    if (_mode.Context.IsActive()) {
        Forget(_mode.Context.Exit());
    }
}

void QuickRoomsViewModel::OpenRoom(const QString& roomId) {
    const auto room = std::ranges::find(_rooms, roomId, &OnlineRoomData::Id);
    // An unknown id or a disabled room is ignored without a message.
    if (room == _rooms.end() || !room->IsEnabled) {
        return;
    }
    try {
        _mode.Context.OpenQuickMatchmakingScreen(*room);
    } catch (const Accounts::WalletInsufficientFundsException& shortage) {
        // A lack of funds is no error here: the missing amount goes to the offer, and the player
        // stays on the list.
        _offer.UserNeeds(shortage.MissingFunds);
    }
}

void QuickRoomsViewModel::OnPageChanged(int page) {
    // `ChooseStartingPage` starts from this value at the next load.
    _roomsPreferences.LastVisibleRoomIndex = page;
}

void QuickRoomsViewModel::RequestShowEloRanking() {
    if (_mode.Account.HasOnboardingCompleted()) {
        // The panel opens only after the load, whereas a change of tab passes false because the
        // panel is already in use.
        Forget(LoadRanking(_ranking.CurrentRankingTabID(), true));
    } else {
        _mode.Ui.ShowPopup(Accounts::EloRankingAvailabilityViewModel::Tag);
    }
}

Task<> QuickRoomsViewModel::LoadRanking(RankingType type, bool opensPanel) {
    const auto loading = WhileLoading();
    // The country is copied when the lambda is made, so the request does not depend on later
    // changes to the profile.
    const auto fetch = [type, country = _mode.Account.Profile.CountryCode()](ApiClient& api,
                                                                             std::stop_token token) {
        return type == RankingType::COUNTRY ? api.GetCountryEloRankingAsync(token, country)
                                            : api.GetGlobalEloRankingAsync(token);
    };
    try {
        const OnlineEloRanking ranking = co_await _mode.OnlineService.Try(fetch, Lifetime());
        // The player may have gone on to the other tab.
        if (type == _ranking.CurrentRankingTabID()) {
            _ranking.SetupEloRankingPanel(
                ranking.EloRankingEntries.Entries, ranking.RequestedActorEloRankingEntry,
                [this](const EloRankingEntry& entry) { ShowPlayerCard(entry.User.Fruid); });
        }
        // Separate from the check of the tab: even if this answer is dropped as outdated, the
        // player's request to open the panel still holds.
        if (opensPanel) {
            _ranking.Show();
        }
    } catch (const NoInternetException&) {
        // This handler has to come before the general one, which would otherwise take a lost
        // connection too and show the vaguer text.
        _mode.Ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_texts));
    } catch (const std::exception&) {
        _mode.Ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::SomethingWentWrong(_texts));
    }
}

void QuickRoomsViewModel::ShowPlayerCard(const QString& fruid) {
    // The popup may hide after this screen has ended. The lambda therefore carries its own stop
    // token and asks it before it touches `_ranking` through `this`.
    const auto showRankingAgain = [this, screen = Lifetime()] {
        if (!screen.stop_requested()) {
            _ranking.Show();
        }
    };
    // The ranking gives way to the card and comes back through `OnHide`.
    _ranking.Vanish();
    _mode.Ui.ShowPopup(Accounts::PlayerCardPopupViewModel::Tag,
                       Accounts::PlayerCardRequest{.Fruid = fruid, .OnHide = showRankingAgain});
}

} // namespace Chess::Online
