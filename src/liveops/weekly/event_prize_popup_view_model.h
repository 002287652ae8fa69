#pragma once

#include "liveops/weekly/event_popups.h"
#include "online/match/rooms/rooms_repository.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
class PreferenceStore;
class UserActivity;
} // namespace Chess
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts
namespace Chess::Online {
class OnlineGameContext;
}
namespace Chess::Shop {
class CurrencyPanelViewModel;
}

namespace Chess::LiveOps {

struct EventVariant;

struct EventPrizePopupViewState {
    /// What it takes to win.
    QString TitleText;
    /// Of a game; 0 until the room is known.
    int GoldPrice = 0;
    int EnergyPrice = 0;
    /// While there is something left to play for, and the rooms could be asked for.
    bool IsPlayButtonInteractable = false;
    /// The event's own board, which stays as it is for the whole opening.
    QVariantMap Board;

    VIEW_FIELDS(TitleText, GoldPrice, EnergyPrice, IsPlayButtonInteractable, Board)
};

struct EventPrizePopupViewEffect {
    struct PlayBoardAnimation {};
    struct PlayChestAnimation {
        int Place;
        VIEW_FIELDS(Place)
    };
    using Any = std::variant<PlayBoardAnimation, PlayChestAnimation>;
};

struct PrizePopupServices {
    EventPopups& Popups;
    Online::OnlineGameContext& Context;
    Online::RoomsRepository& Rooms;
    Shop::CurrencyPanelViewModel& CurrencyPanel;
    Accounts::Wallet& Wallet;
    Accounts::IOutOfCurrencyOffer& Offer;
    PreferenceStore& Preferences;
    UIManager& Ui;
    UserActivity& Activity;
    LocalizationManager& Texts;
};

/// The main screen of a weekly event, which is handed a `WeeklyTournamentPtr`. The board moves, a chest opens
/// if a prize waits, and only then is that credited; a popup closed sooner leaves it for the next opening.
/// A view that outlives its closing, as on a change of scene, may still call in: once cleared, it is ignored.
class EventPrizePopupViewModel : public ViewModel<EventPrizePopupViewState, EventPrizePopupViewEffect::Any> {
    Q_OBJECT

public:
    explicit EventPrizePopupViewModel(PrizePopupServices& services) : _services(services) {}

    Q_INVOKABLE void RequestPlay();
    Q_INVOKABLE void RequestClose();
    /// For when the board has come to rest.
    Q_INVOKABLE void RequestCheckRewards();
    /// For when the chest has opened.
    Q_INVOKABLE void RequestClaimRewards();

protected:
    void Clear() override;

    /// Brings the event up to date, and describes what has moved since it was last seen.
    virtual QVariantMap OpenBoard() = 0;
    virtual int GamesToWin() const = 0;
    /// Chooses the chest: 1 is the golden one.
    virtual int PrizePlace() const = 0;
    virtual void ReportPrize() = 0;

    PrizePopupServices& _services;
    WeeklyTournamentPtr _tournament;

private:
    EventPrizePopupViewState InitState(const HandOver& data) override;
    void Init(const HandOver&) override;

    Task<> LoadRoom();
    void DisablePlay();
    void HandleInsufficientFunds();
    const EventVariant& Variant() const;
    const Accounts::DefinedTransaction& Fee() const;

    std::optional<Online::OnlineRoomData> _roomData;
};

} // namespace Chess::LiveOps
