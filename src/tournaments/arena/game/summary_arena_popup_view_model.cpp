/*
 * Shows the summary of an arena game with the player's standing and a rewarded video for a bonus
 * point. InitState stores the hand-over, then Init listens for videos and for the match summary.
 * Changes are gathered in _rows, and Publish copies them into the state's Extension. What must
 * survive the popup goes into the shared Progress instead, from which ShowStanding rebuilds the
 * texts.
 */
#include "tournaments/arena/game/summary_arena_popup_view_model.h"

#include "account/current_error.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/match/types/match_summary.h"
#include "platform/crash_reporter.h"
#include "shop/ads/advertisement.h"

namespace Chess::Arena {

Results::SummaryPopupViewState SummaryArenaPopupViewModel::InitState(const HandOver& data) {
    if (data.IsEmpty()) {
        throw std::invalid_argument("Missing tournament, forget to pass it?");
    }
    // Kept because Init and the later callbacks work from _game and not from the hand-over.
    _game = data.As<ArenaSummaryPopupData>();
    // A fresh value also clears the rows of an earlier opening, such as its count of granted
    // points.
    _rows = {.RvBonusText = Format("+{0}", RvBonus)};
    auto state = SummaryPopupViewModel::InitState(_game.Popup);
    // The arena's caption of the price stands without the colon of the other summaries.
    state.Base.AnalysisPriceText = _texts.Localize("price");
    state.Extension = ToViewValue(_rows).toMap();
    return state;
}

void SummaryArenaPopupViewModel::Init(const HandOver&) {
    // Read once: a live update must not take away a button that the player has just been offered.
    _isArenaUnlimitedPointsForRvEnabled = _remoteConfig.IsArenaUnlimitedPointsForRvEnabled();
    SummaryPopupViewModel::Init(_game.Popup);
    _videos.OnRewardedVideoAvailabilityChanged(Lifetime(), [this](bool isAvailable) {
        _rows.IsRvBonusButtonInteractable = _rows.IsRvAvailable = isAvailable;
        _rows.IsRvLoading = _videos.IsRewardedAdLoading();
        Publish();
    });
    // An arena game must come with OnlineProgressData: std::get throws for another alternative,
    // and MatchSummary is dereferenced unchecked.
    auto& summary = *std::get<Results::OnlineProgressData>(_game.Popup.Data).MatchSummary;
    ObserveCurrent(summary, &Online::MatchSummary::OnShowSummaryReceived, &Online::MatchSummary::Last,
                   [this](const Online::ShowSummary& received) { TakeSummary(received); });
    // A popup opened again already has its standing, and TakeSummary would skip a repeated one
    // without showing it.
    ShowStanding();
}

void SummaryArenaPopupViewModel::Clear() {
    SummaryPopupViewModel::Clear();
    _game = {};
}

void SummaryArenaPopupViewModel::TakeSummary(const Online::ShowSummary& summary) {
    // Heard again, it would take back the points of the videos.
    if (!_game.Progress->Standing) {
        _game.Progress->Standing = summary.Values.TournamentProgress;
        ShowStanding();
    }
}

void SummaryArenaPopupViewModel::RequestShowRvAd() {
    if (!_rows.IsRvBonusButtonVisible) {
        return;
    }
    // Switched off before the video starts; the availability callback is what switches it on
    // again.
    _rows.IsRvBonusButtonInteractable = false;
    Publish();
    // The token is captured by value because the video can end after the popup has closed, when
    // Clear has already emptied _game.
    _videos.ShowRewardedAd([this, popup = Lifetime()] {
        if (!popup.stop_requested()) {
            Forget(HandleRvAdWatched());
        }
    });
}

Task<> SummaryArenaPopupViewModel::HandleRvAdWatched() {
    _activity.ArenaRvBonus();
    // Set before the server replies, so the following Publish hides the button at once unless
    // videos are unlimited.
    _game.Progress->RvWatched = true;
    Publish();
    try {
        const auto reply = co_await _game.Tournament->ApplyRvBonus(Lifetime());
        // A reply or progress without a value throws here and ends in the catch below, with the
        // standing unchanged.
        const auto& [position, score] = reply.value().TournamentProgress.value();
        auto& standing = _game.Progress->Standing.value();
        // The score's change adds up while the position's is replaced: a standing of 120 (+5) and
        // a reply of 121 (+1) give 121 (+6).
        standing = {.Score = {score.CurrentValue, standing.Score.ValueChange + score.ValueChange},
                    .LeaderboardPosition = {position.CurrentValue, position.ValueChange}};
        ++_rows.BonusPointsGranted;
        // Publishes the new count but leaves the old texts, which ShowStanding renews when the
        // animation is complete.
        Publish();
    } catch (const std::exception& error) {
        // Named after the popup of the game's result, as each of the three reports it.
        const QString prefix = Format("SummaryArena{0}PopupViewModel", EnumName(_game.Popup.Result));
        Log::Error(Format("Unable to apply rv bonus: {0}", Accounts::CurrentError()), prefix);
        _crashReporter.AddBreadcrumb("Unable to apply rv bonus");
        Log::RecordException(error);
    }
}

void SummaryArenaPopupViewModel::ShowStanding() {
    if (const auto& standing = _game.Progress->Standing) {
        _rows.IsStandingAvailable = true;
        _rows.RankingPositionText = Format("#{0}", standing->LeaderboardPosition.CurrentValue);
        _rows.CurrentPointsText = QString::number(standing->Score.CurrentValue);
        _rows.NewPointsText = Format("(+{0})", standing->Score.ValueChange);
    }
    Publish();
}

void SummaryArenaPopupViewModel::Publish() {
    // Worked out anew at each publish, so the button also goes when the tournament is null or no
    // longer active.
    _rows.IsRvBonusButtonVisible = _game.Tournament && _game.Tournament->IsActive() &&
                                   (_isArenaUnlimitedPointsForRvEnabled || !_game.Progress->RvWatched);
    Update([this](auto& state) { state.Extension = ToViewValue(_rows).toMap(); });
}

} // namespace Chess::Arena
