/*
 * Declares the state and the view model of the quick rooms' screen. The view draws from
 * `QuickRoomsViewState` and calls the invokable methods, which start loads, open a room or leave.
 * The private coroutines bring results back into that state, while the collaborators are borrowed
 * by reference and must outlive the view model.
 */
#pragma once

#include "online/match/rooms/rooms_repository.h"
#include "results/ranking/elo_ranking_panel.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/pagers/pager_cell_states.h"

namespace Chess {
class GameRemoteConfig;
class OnlineApiErrorHandler;
struct OnlineRoomsPreferences;
struct PrefsStorage;
} // namespace Chess
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
}
namespace Chess::Shop {
class CurrencyPanelViewModel;
class ShopPopup;
} // namespace Chess::Shop

namespace Chess::Online {

struct OnlineModeServices;
class QuickGameEvents;

struct QuickRoomsViewState {
    std::vector<RoomCellViewState> Rooms;
    // An index from 0 into `Rooms`, already limited to the enabled ones.
    int StartingPage = 0;
    bool IsLoading = false;
    /// In place of the rooms and the ranking's button.
    bool ErrorLayoutEnabled = false;
    // Both addresses are copied from `QuickGameEvents` in `InitState`, so a later change there
    // does not reach a screen that is already open.
    QUrl EventsOverlay;
    QUrl EventsBanner;
    VIEW_FIELDS(Rooms, StartingPage, IsLoading, ErrorLayoutEnabled, EventsOverlay, EventsBanner)
};

/// The rooms of quick games, and the Elo ranking. It is handed whether the last game scored an event's point.
class QuickRoomsViewModel : public ViewModel<QuickRoomsViewState> {
    Q_OBJECT

public:
    QuickRoomsViewModel(OnlineModeServices& mode, RoomsRepository& rooms,
                        OnlineRoomsPreferences& roomsPreferences, PrefsStorage& prefs,
                        GameRemoteConfig& remoteConfig, OnlineApiErrorHandler& errors,
                        Accounts::IOutOfCurrencyOffer& offer, Results::EloRankingPanel& ranking,
                        Shop::CurrencyPanelViewModel& currencyPanel, Shop::ShopPopup& shop,
                        QuickGameEvents& events, LocalizationManager& texts);

    bool IsLiveOpsPointAnimationEnabled() const { return _liveOpsPointAnimationEnabled; }

    // Loads only the rooms again; the events' addresses and the point's animation stay as
    // `InitState` set them.
    Q_INVOKABLE void RequestReInitialize() { Forget(LoadRooms()); }
    Q_INVOKABLE void RequestBack();
    Q_INVOKABLE void OpenRoom(const QString& roomId);
    Q_INVOKABLE void OnPageChanged(int page);
    Q_INVOKABLE void RequestShowEloRanking();

private:
    QuickRoomsViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    Task<> LoadRooms();
    int ChooseStartingPage();
    // `opensPanel` is false when only the content is to change, after a switch of tab.
    Task<> LoadRanking(Results::RankingType type, bool opensPanel);
    void ShowPlayerCard(const QString& fruid);
    /// Shows the spinner for as long as the returned value lives.
    auto WhileLoading();

    OnlineModeServices& _mode;
    RoomsRepository& _repository;
    OnlineRoomsPreferences& _roomsPreferences;
    PrefsStorage& _prefs;
    GameRemoteConfig& _remoteConfig;
    OnlineApiErrorHandler& _errors;
    Accounts::IOutOfCurrencyOffer& _offer;
    Results::EloRankingPanel& _ranking;
    Shop::CurrencyPanelViewModel& _currencyPanel;
    Shop::ShopPopup& _shop;
    QuickGameEvents& _events;
    LocalizationManager& _texts;
    // The rooms as last loaded. `OpenRoom` checks ids against them, since the view's cells are
    // only made from them.
    std::vector<OnlineRoomData> _rooms;
    // Changed only through `WhileLoading`, apart from the reset in `InitState`; above 0 the
    // spinner shows.
    int _loadsRunning = 0;
    bool _liveOpsPointAnimationEnabled = false;
};

} // namespace Chess::Online
