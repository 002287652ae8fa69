#pragma once

#include "tournaments/arena/model/arena_tournament.h"
#include "tournaments/arena/ranking/arena_ranking_item.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
class UIManager;
} // namespace Chess

namespace Chess::Shop {
class CurrencyPanelViewModel;
}

namespace Chess::Arena {

enum class ArenaRankingTab { CurrentTournament, Championship };

struct ArenaRankingDialogViewState {
    /// What stands in the place of the list.
    enum class Content { Loading, Failed, Empty, Rows };

    ArenaRankingTab Tab = ArenaRankingTab::CurrentTournament;
    QString ChampionshipTabText;
    Content Shows = Content::Loading;
    bool IsLoadingMoreContainerVisible = false;
    bool IsMoveBackButtonInteractable = false;
    bool IsMoveForwardButtonInteractable = false;
    std::vector<ArenaRankingItemViewState> RankingItemList;
    /// The player's own row, and where it is in the list; -1 if it isn't.
    std::optional<ArenaRankingItemViewState> UserRankingStickyItem;
    int UserRankingItemIndex = -1;

    bool IsLoading() const { return Shows == Content::Loading || IsLoadingMoreContainerVisible; }
    bool operator==(const ArenaRankingDialogViewState&) const = default;
    VIEW_FIELDS(Tab, ChampionshipTabText, Shows, IsLoadingMoreContainerVisible, IsMoveBackButtonInteractable,
                IsMoveForwardButtonInteractable, RankingItemList, UserRankingStickyItem, UserRankingItemIndex)
};

struct ArenaRankingDialogViewEffect {
    /// Brings the row of that index to the top. The view then reports where it is.
    struct MoveToRankingItem {
        int Row = 0;

        VIEW_FIELDS(Row)
    };

    using Any = std::variant<MoveToRankingItem>;
};

/// The standings of the tournament that it is handed, and of the month's championship.
///
/// It fetches a hundred records at a time and shows a window of fifty, which slides while the player scrolls.
/// The arrows jump from one hundred ranks to the next.
class ArenaRankingDialogViewModel
    : public ViewModel<ArenaRankingDialogViewState, ArenaRankingDialogViewEffect::Any> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ArenaRankingDialog";

    ArenaRankingDialogViewModel(ArenaRankingItemViewStateMapper& mapper, Accounts::UserRepository& users,
                                Shop::CurrencyPanelViewModel& currencyPanel, UIManager& ui,
                                LocalizationManager& texts, Clock& clock)
        : _mapper(mapper), _users(users), _currencyPanel(currencyPanel), _ui(ui), _texts(texts),
          _clock(clock) {}

    /// Tries again after a failure, and otherwise closes.
    Q_INVOKABLE void RequestClickButton();
    Q_INVOKABLE void RequestDismiss();
    Q_INVOKABLE void RequestTab(const QString& tab);
    Q_INVOKABLE void RequestMoveBack() { Forget(MoveBack()); }
    Q_INVOKABLE void RequestMoveForward() { Forget(MoveForward()); }
    /// The row at the top of the view, counted from 1; a fraction while it is partly hidden.
    Q_INVOKABLE void RequestUpdateCurrentRankingItemNumberAtTop(double rowNumber);
    Q_INVOKABLE void RequestUpdatePaginationArrowsInteractivity(bool isRankingAtTop, bool isRankingAtBottom);

private:
    using Content = ArenaRankingDialogViewState::Content;

    ArenaRankingDialogViewState InitState(const HandOver&) override;
    void Init(const HandOver& data) override;
    void Clear() override;
    bool AreStatesTheSame(const ArenaRankingDialogViewState& oldState,
                          const ArenaRankingDialogViewState& newState) const override {
        return oldState == newState;
    }

    Task<> LoadTab(ArenaRankingTab tab);
    /// A failure leaves the records as they were.
    Task<> LoadMore(int limit, QString cursor);
    Task<> LoadBatch(int limit, QString cursor);
    Task<> MoveBack();
    Task<> MoveForward();
    void JumpTo(int rankAtTop, int firstRank);
    /// Raises if a row can't be built, and then changes nothing.
    void ShowWindowFrom(int rank);
    void UpdateRankingItemList(int firstRank);
    void ReportFailure() const;

    ArenaRankingItemViewStateMapper& _mapper;
    Accounts::UserRepository& _users;
    Shop::CurrencyPanelViewModel& _currencyPanel;
    UIManager& _ui;
    LocalizationManager& _texts;
    Clock& _clock;
    ArenaTournamentPtr _tournament;
    ArenaRankingRecords _records;
    bool _hasNewBatch = false;
    int _rankOfFirstDisplayedRecord = 1;
    double _rowNumberAtTop = 1;
    int _wholeRowNumberAtTop = 1;
};

} // namespace Chess::Arena
