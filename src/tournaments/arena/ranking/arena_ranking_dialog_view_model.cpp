/*
 * Loads standings in batches into _records and shows a sliding window of them. LoadTab starts
 * afresh, while MoveBack and MoveForward fetch what they lack through LoadMore and then jump. Each
 * change of the window goes through ShowWindowFrom, which also sets _rankOfFirstDisplayedRecord.
 * The row numbers that the view reports count from that rank, so a window from 91 with row 3 at
 * the top has rank 93 there.
 */
#include "tournaments/arena/ranking/arena_ranking_dialog_view_model.h"

#include "account/current_error.h"
#include "account/unix_time.h"
#include "account/users/user_repository.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Arena {

namespace {

constexpr int RankingRecordsLimitInBatch = 100;
constexpr Duration LoadingRankingDataDelay = 1s;
/// How near to its edge the window slides, and how far.
constexpr int RankingRecordsThresholdToDisplayMore = 10;
constexpr int MaxRankingItemsVisibleAtOnce = 7;

QDate UtcDate(UtcTime time) {
    // UTC is used for the date and the month's end alike, so the device's time zone can't shift
    // the championship.
    return QDateTime::fromSecsSinceEpoch(Accounts::UnixSeconds(time), Qt::UTC).date();
}

qint64 GetChampionshipEndTime(QDate date) {
    // Gives the first midnight of the next month: any day in December leads to 1 January of the
    // following year.
    return QDate(date.year(), date.month(), 1).addMonths(1).startOfDay(Qt::UTC).toSecsSinceEpoch();
}

/// 1 for the ranks up to 100, 101 for the next hundred.
int FirstRankOfBlock(int rank) {
    // Integer division drops the remainder: 250 gives 249 / 100 * 100 + 1 = 201. It also truncates
    // towards zero, so rank 0, which MoveBack can pass from the very top, gives 1.
    return (rank - 1) / RankingRecordsLimitInBatch * RankingRecordsLimitInBatch + 1;
}

} // namespace

ArenaRankingDialogViewState ArenaRankingDialogViewModel::InitState(const HandOver&) {
    const UtcTime now = _clock.UtcNow();
    return {.ChampionshipTabText =
                _texts.LocalizedMonthName(now) + ' ' + QString::number(UtcDate(now).year())};
}

void ArenaRankingDialogViewModel::Init(const HandOver& data) {
    _tournament = data.Or(ArenaTournamentPtr());
    if (!_tournament) {
        throw std::invalid_argument("No tournament data, forget to pass it?");
    }
    // Clear turns the header back on. The check above comes first, so a missing tournament leaves
    // the header alone.
    _currencyPanel.SetHeaderVisibility(false);
    Forget(LoadTab(ArenaRankingTab::CurrentTournament));
}

void ArenaRankingDialogViewModel::Clear() {
    _records = {};
    _currencyPanel.SetHeaderVisibility(true);
}

void ArenaRankingDialogViewModel::RequestClickButton() {
    if (State().Shows == Content::Failed) {
        Forget(LoadTab(State().Tab));
    } else {
        RequestDismiss();
    }
}

void ArenaRankingDialogViewModel::RequestDismiss() {
    _ui.ClosePopup(Tag);
}

void ArenaRankingDialogViewModel::RequestTab(const QString& tab) {
    // A change of tab is refused while loading, since two loads would write to the same _records.
    if (const auto wanted = EnumFromName<ArenaRankingTab>(tab);
        wanted != State().Tab && !State().IsLoading()) {
        Forget(LoadTab(wanted));
    }
}

Task<> ArenaRankingDialogViewModel::LoadTab(ArenaRankingTab tab) {
    // Without this, the records of two rankings would be merged into one list.
    _records = {};
    // Everything falls back to its default, and so to Loading, except the month's text, which only
    // InitState works out.
    SetState({.Tab = tab, .ChampionshipTabText = State().ChampionshipTabText});
    try {
        co_await LoadBatch(RankingRecordsLimitInBatch, {});
        ShowWindowFrom(_records.LowestRank());
        // Matches the jump to row 0 below. With a row number left from the former tab, the view's
        // next report could pass for scrolling up.
        _rowNumberAtTop = _wholeRowNumberAtTop = 1;
        RaiseEffect(ArenaRankingDialogViewEffect::MoveToRankingItem{0});
    } catch (const std::exception&) {
        ReportFailure();
        Update([](auto& state) { state.Shows = Content::Failed; });
    }
}

Task<> ArenaRankingDialogViewModel::LoadMore(int limit, QString cursor) {
    Update([](auto& state) {
        state.IsLoadingMoreContainerVisible = true;
        // Only RequestUpdatePaginationArrowsInteractivity turns the arrows on again, when the view
        // next reports its edges.
        state.IsMoveBackButtonInteractable = state.IsMoveForwardButtonInteractable = false;
    });
    try {
        co_await LoadBatch(limit, std::move(cursor));
    } catch (const std::exception&) {
        // The failure ends here, so MoveBack and MoveForward go on to jump within the records they
        // have.
        ReportFailure();
    }
    Update([](auto& state) { state.IsLoadingMoreContainerVisible = false; });
}

Task<> ArenaRankingDialogViewModel::LoadBatch(int limit, QString cursor) {
    co_await _clock.Delay(LoadingRankingDataDelay, Lifetime());
    const bool isChampionship = State().Tab == ArenaRankingTab::Championship;
    // One date serves both the id and the end time, so they name the same month even if a new one
    // begins during the request.
    const QDate today = UtcDate(_clock.UtcNow());
    const QString id = isChampionship ? Online::GetChampionshipId(today) : _tournament->Data.Id;
    const qint64 endTime = isChampionship ? GetChampionshipEndTime(today) : _tournament->Data.EndTime;
    const auto batch =
        co_await _tournament->ListTournamentRecordsAsync(id, limit, true, endTime, cursor, Lifetime());
    const auto ownerIds = ArenaRankingRecords::OwnerIdsOf(batch);
    const auto players = co_await _users.GetByNakamaIds(ownerIds, Lifetime());
    // That lookup hides its failure, and a batch kept without its players could never be shown.
    if (players.empty() && !ownerIds.empty()) {
        throw std::runtime_error("The players of the ranking could not be loaded");
    }
    // Comes after all that can fail on the way, so a failed request or lookup leaves no half-added
    // batch.
    _records.Add(batch, players);
    _hasNewBatch = true;
}

Task<> ArenaRankingDialogViewModel::MoveBack() {
    // Rounding up makes a partly hidden top row count as above the top. In a window from 100, row
    // 2 has rank 101 at the top and 100 above it, so the target is 1. At row 2.5, rank 101 is
    // itself partly hidden, and the target is 101.
    const int rankAboveTop = _rankOfFirstDisplayedRecord + int(std::ceil(_rowNumberAtTop)) - 2;
    const int target = FirstRankOfBlock(rankAboveTop);
    // Asks only for the gap: with ranks held from 201 and a target of 101, that is 100 records.
    if (target < _records.LowestRank() && !_records.PrevCursor().isEmpty()) {
        co_await LoadMore(_records.LowestRank() - target, _records.PrevCursor());
    }
    JumpTo(target, std::max(1, target - 1));
}

Task<> ArenaRankingDialogViewModel::MoveForward() {
    // Rounding down keeps a partly hidden row as the top one. From rank 1 the target is 101 and
    // the end 200, so with 100 ranks held another 100 are requested.
    const int rankAtTop = _rankOfFirstDisplayedRecord + int(std::floor(_rowNumberAtTop)) - 1;
    const int target = FirstRankOfBlock(rankAtTop + RankingRecordsLimitInBatch);
    const int end = target + RankingRecordsLimitInBatch - 1;
    if (_records.HighestRank() < end && !_records.NextCursor().isEmpty()) {
        co_await LoadMore(end - _records.HighestRank(), _records.NextCursor());
    }
    // At the end of the list, the last rows still fill the view.
    JumpTo(target, std::max(1, std::min(target - 1, _records.Count() - MaxRankingItemsVisibleAtOnce)));
}

// The window begins a row above the target, so that scrolling up from there slides it.
void ArenaRankingDialogViewModel::JumpTo(int rankAtTop, int firstRank) {
    UpdateRankingItemList(firstRank);
    // For target 101 the window begins at 100, so the target has index 1 and row number 2. Rank 1
    // has nothing above it and takes index 0.
    const int row = rankAtTop > 1 ? 1 : 0;
    _rowNumberAtTop = _wholeRowNumberAtTop = row + 1;
    RaiseEffect(ArenaRankingDialogViewEffect::MoveToRankingItem{row});
}

void ArenaRankingDialogViewModel::RequestUpdateCurrentRankingItemNumberAtTop(double rowNumber) {
    constexpr int Step = RankingRecordsThresholdToDisplayMore;
    const int shown = int(State().RankingItemList.size());
    // An empty list gives 1 here. std::clamp would not do, as its upper bound of 0 would lie below
    // the lower one.
    const int row = std::max(1, std::min(shown, int(std::floor(rowNumber))));
    // The previous whole row tells the direction; movement within one row slides nothing.
    const int before = std::exchange(_wholeRowNumberAtTop, row);
    const int first = _rankOfFirstDisplayedRecord;
    _rowNumberAtTop = rowNumber;
    // Slides up before the top row is reached: in a window from 91, scrolling up to row 9 moves
    // the start to 81. Downwards, with 50 rows shown, it slides from row 34 on, as 50 - 7 - 10 =
    // 33.
    if (row < before && row < Step && first > 1 && shown > 0) {
        UpdateRankingItemList(std::max(1, first - Step));
    } else if (row > before && row > shown - MaxRankingItemsVisibleAtOnce - Step &&
               _records.HasRecordsBelowWindowFrom(first)) {
        UpdateRankingItemList(first + Step);
    }
}

void ArenaRankingDialogViewModel::RequestUpdatePaginationArrowsInteractivity(bool isRankingAtTop,
                                                                             bool isRankingAtBottom) {
    // The edge of the window is the edge of the ranking only if no more rows can slide in.
    const bool isAtStart = isRankingAtTop && _rankOfFirstDisplayedRecord <= _records.LowestRank();
    Update([&](auto& state) {
        // At an edge with pages still to fetch the arrow stays on, since pressing it is what loads
        // them.
        state.IsMoveBackButtonInteractable = !state.IsLoading() && !(isAtStart && _records.HasFirstPage());
        state.IsMoveForwardButtonInteractable =
            !state.IsLoading() && !(isRankingAtBottom && _records.HasLastPage());
    });
}

void ArenaRankingDialogViewModel::ShowWindowFrom(int rank) {
    // Mapping may throw, so it precedes every change, including the reset of _hasNewBatch, which
    // then still holds for the next attempt.
    const auto rows = _mapper.From(_records, rank, _tournament->IsPending());
    const auto own = std::ranges::find(rows, true, &ArenaRankingItemViewState::IsUserRankingItem);
    const bool isAfterNewBatch = std::exchange(_hasNewBatch, false);
    _rankOfFirstDisplayedRecord = rank;
    Update([&](auto& state) {
        state.Shows = rows.empty() ? Content::Empty : Content::Rows;
        state.RankingItemList = rows;
        state.UserRankingItemIndex = own == rows.end() ? -1 : int(own - rows.begin());
        // A slide leaves it alone, or a made-up rank would change with every one.
        if (own != rows.end() && isAfterNewBatch) {
            state.UserRankingStickyItem = *own;
        }
    });
}

void ArenaRankingDialogViewModel::UpdateRankingItemList(int firstRank) {
    try {
        ShowWindowFrom(firstRank);
    } catch (const std::exception&) {
        ReportFailure();
        // The former window stays on screen.
        Update([](auto& state) { state.IsMoveForwardButtonInteractable = false; });
    }
}

void ArenaRankingDialogViewModel::ReportFailure() const {
    Log::Error(Accounts::CurrentError(), this);
}

} // namespace Chess::Arena
