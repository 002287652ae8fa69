#pragma once

#include "shop/currency_panel/currency_header_holds.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class UserActivity;
}

namespace Chess::Shop {

class Advertisement;
class CurrencyPanelViewModel;
class RewardsList;

enum class RewardState { Hidden, Free, RVLoading, RVReady, Claimed };

struct RewardItem {
    RewardState State = RewardState::Hidden;
    int Gold = 0;
    int Energy = 0;

    VIEW_FIELDS(State, Gold, Energy)
};

struct RewardsListPopupViewState {
    std::vector<RewardItem> RewardItems;
    /// A box waits in `RVLoading` for a video, and says that none can be had for now when this is false.
    bool IsRvLoading = true;

    VIEW_FIELDS(RewardItems, IsRvLoading)
};

/// The boxes of the `RewardsList`. Those after the next one stay behind their curtains.
class RewardsListPopupViewModel : public ViewModel<RewardsListPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "RewardsListPopup";

    RewardsListPopupViewModel(RewardsList& rewards, Advertisement& ads, CurrencyPanelViewModel& currencyPanel,
                              UserActivity& activity)
        : _rewards(rewards), _ads(ads), _currencyPanel(currencyPanel), _activity(activity) {}

    Q_INVOKABLE void RequestClaim(int box);

private:
    RewardsListPopupViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override;

    RewardsListPopupViewState Boxes() const;
    RewardState StateOf(int box) const;

    RewardsList& _rewards;
    Advertisement& _ads;
    CurrencyPanelViewModel& _currencyPanel;
    UserActivity& _activity;
    CurrencyHeaderHold _headers;
};

} // namespace Chess::Shop
