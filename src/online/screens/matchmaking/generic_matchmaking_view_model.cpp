/*
 * Searches for an opponent, shows them, commits the fee and opens the game after a delay. `Init`
 * starts the first search once the player's rating is in; a retry or a newer invitation starts
 * another, which stops the one before through `_search`. A search also ends with the screen's
 * lifetime, with the visit or by the mode's additional token. Unless it was replaced, its error
 * goes to `ShowFailure`, which chooses the text and whether a retry is offered.
 */
#include "online/screens/matchmaking/generic_matchmaking_view_model.h"

#include "account/signed_in/account.h"
#include "core/audio/audio_controller.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Online {

namespace {

// Given to a panel while the rating isn't known.
constexpr int NoElo = 0;

// A null user gives an empty card, as when `_data` names no opponent before the search.
std::optional<Game::MatchingPlayer> CardOf(const Accounts::User* user) {
    if (!user) {
        return std::nullopt;
    }
    return Game::MatchingPlayer{user->Profile.AvatarId(), user->Profile.Name(), user->Profile.CountryCode(),
                                user->HasGoldenFrame()};
}

} // namespace

GenericMatchmakingViewModel::GenericMatchmakingViewModel(OnlineModeServices& mode, Matchmaker& matchmaker,
                                                         AvatarProvider& avatars, CountryFlags& flags,
                                                         LocalizationManager& texts, AudioController& audio,
                                                         Clock& clock)
    : _mode(mode), _matchmaker(matchmaker), _texts(texts), _audio(audio), _clock(clock),
      _playerPanel(avatars, flags, clock), _opponentPanel(avatars, flags, clock) {}

GenericMatchmakingViewState GenericMatchmakingViewModel::InitState(const HandOver&) {
    _specifics = _mode.Context.CurrentState<GenericMatchmakingContextState>();
    // A token of its own, which can still be asked after `Clear` has dropped `_specifics`.
    _visit = _specifics->UntilLeft();
    _data = _specifics->Data();
    _keys = _specifics->GetLocalizationKeys();
    _playerPanel.UpdateAvatarView(CardOf(&_mode.Account), NoElo);
    _opponentPanel.UpdateAvatarView(CardOf(_data.Opponent.get()), NoElo);
    // The retry flag is left at false, so `RequestTryMatchmaking` does nothing until a failure
    // turns it on.
    return {OnlineRoomLogoProvider::ProvideRoomLogo(_data.Room.Type, _data.Room.RoomLogoId), &_playerPanel,
            &_opponentPanel, _texts.Localize(_keys.SearchingOpponentKey), true};
}

void GenericMatchmakingViewModel::Init(const HandOver&) {
    // Only the room: the rest of the data holds the invitation token, which must not reach a log.
    Log::Info("In-Model-View Context (MM): " + _data.Room.RoomId);
    // Paired with `ShowPanel` in `Clear`: the currency panel stays away just as long as this
    // screen is open.
    _mode.Ui.ClosePanel(Shop::CurrencyPanelViewModel::Tag);
    Observe(*_specifics, &ContextStateBase::OnUpdate, [this] { FollowNewInvitation(); });
    Forget(ShowPlayersAndStart());
}

void GenericMatchmakingViewModel::Clear() {
    _opponentPanel.StopWaitingAnimation();
    _data = {};
    _specifics.reset();
    _mode.Ui.ShowPanel(Shop::CurrencyPanelViewModel::Tag);
}

void GenericMatchmakingViewModel::RequestTryMatchmaking() {
    if (State().RetryButtonActive) {
        // Turns the retry flag off before the search starts, so that a second press doesn't start
        // another.
        ShowInfo(_keys.SearchingOpponentKey, true, false);
        Forget(StartMatchmaking());
    }
}

void GenericMatchmakingViewModel::RequestBack() {
    if (!_visit.stop_requested()) {
        _specifics->RequestBackFromMatchmaking();
    }
}

void GenericMatchmakingViewModel::FollowNewInvitation() {
    // The acceptance of a friend's challenge that lands after the player's own invitation opens this same
    // screen again, which only replaces its data. That friend is searching for their game, on a screen that
    // shows no challenges, so the player's own can no longer be accepted: its search is called off, which
    // gives up its ticket, and starts anew for the newer one; so does a search that has ended without a game,
    // as when the awaited friend refused meanwhile. Once an opponent is found, the game that is starting
    // stays.
    const OnlineGameContextData& data = _specifics->Data();
    // An update with the same token brings no new invitation, and the running search goes on.
    if (data.InvitationToken == _data.InvitationToken || _hasFoundOpponent || _visit.stop_requested()) {
        return;
    }
    Log::Info("Matchmaking: searching anew for the newer invitation", this);
    // Copied first, since the card, the logo and the new search are all taken from `_data`, and
    // the next update is compared with its token.
    _data = data;
    _opponentPanel.StopWaitingAnimation();
    _opponentPanel.UpdateAvatarView(CardOf(_data.Opponent.get()), NoElo);
    Update([this](auto& state) {
        state.LogoSprite = OnlineRoomLogoProvider::ProvideRoomLogo(_data.Room.Type, _data.Room.RoomLogoId);
    });
    ShowInfo(_keys.SearchingOpponentKey, true, false);
    _specifics->PrepareSearchAnew();
    Forget(StartMatchmaking());
}

Task<> GenericMatchmakingViewModel::ShowPlayersAndStart() {
    const Accounts::RatingScores rating = co_await _mode.Account.Rating(false, Lifetime());
    _playerPanel.UpdateAvatarView(CardOf(&_mode.Account), rating.Elo);
    co_await StartMatchmaking();
}

Task<> GenericMatchmakingViewModel::StartMatchmaking() {
    // Outside the `try`, so a visit that is already over ends here, without an animation or a
    // failure text.
    ThrowIfCanceled(_visit);
    _hasFoundOpponent = false;
    _opponentPanel.StartWaitingAnimation(_specifics->GetWaitingAnimationKind(), _data.AvatarOverrideId);
    // A search replaced by a newer one leaves the screen to it.
    const std::stop_token replaced = _search.Restart();
    // Runs on every way out, exceptions included. The newer search has started its own animation
    // before it stops this one, so without the check the old search would end the new one's
    // animation.
    const auto stopWaiting = Finally([this, replaced] {
        if (!replaced.stop_requested()) {
            _opponentPanel.StopWaitingAnimation();
        }
    });
    // Kept apart from the combined token below, because `ShowFailure` has to know whether this one
    // ended the search.
    const std::stop_token additional = _specifics->GetAdditionalToken();
    const CancellationSource run({Lifetime(), _visit, additional, replaced});
    try {
        co_await FindAndOpenGame(run.Token());
    } catch (const std::exception&) {
        // Checked first, because the flag, the panel and the text below belong to the newer search
        // by now.
        if (replaced.stop_requested()) {
            Log::Info("Matchmaking: replaced by a newer search", this);
            co_return;
        }
        // No game starts after all, as when the awaited friend refuses once the search has met them.
        _hasFoundOpponent = false;
        if (!_visit.stop_requested()) {
            _opponentPanel.StopWaitingAnimation();
            // Takes the met opponent off the panel again: back to the one named in `_data`, or to
            // an empty card.
            _opponentPanel.UpdateAvatarView(CardOf(_data.Opponent.get()), NoElo);
        }
        ShowFailure(std::current_exception(), additional.stop_requested());
    }
}

Task<> GenericMatchmakingViewModel::FindAndOpenGame(std::stop_token token) {
    // The matchmaker gets a function instead of a ticket, so it decides when one is created and
    // which token stops that.
    const FoundMatch found = co_await _matchmaker.Matchmake(
        [this](std::stop_token each) { return _specifics->CreateTicket(each); }, token);
    // Set before the next await, so an invitation that arrives during the rating request or the
    // delay can't replace this game.
    _hasFoundOpponent = true;
    const auto leave = [match = found.Match] {
        Log::Info("Leaving match due to matchmaking cancellation", "GenericMatchmakingViewModel");
        match->Leave();
    };
    // Leaves the match if the search is stopped during one of the awaits below, or at once if the
    // token has already been stopped. It is an optional so that it can be removed before the game
    // opens.
    std::optional<std::stop_callback<std::function<void()>>> leaveOnCancellation(std::in_place, token, leave);
    _opponentPanel.StopWaitingAnimation();

    Accounts::Profile& profile = found.Opponent->Profile;
    if (_data.AvatarOverrideId) {
        // Only the avatar changes; the other values are passed back as they were. This writes to
        // the found opponent itself, so the card below and the opened game get the same picture.
        profile.UpdateFromData(profile.Name(), profile.CountryCode(), *_data.AvatarOverrideId, profile.Vip());
    }
    const Accounts::RatingScores rating = co_await found.Opponent->Rating(false, token);
    // Nothing is shown or committed for a search that was stopped while the rating was being
    // fetched.
    ThrowIfCanceled(token);
    _opponentPanel.UpdateAvatarView(CardOf(found.Opponent.get()), rating.Elo);
    ShowInfo(_keys.SearchingOpponentCompleteKey, false, false);

    // Not every mode brings a fee; without a transaction there is nothing to commit.
    if (_data.FeeTransaction) {
        _data.FeeTransaction->Commit();
    }
    RaiseEffect(GenericMatchmakingViewEffect::StartAnimation{
        _data.RewardWinTransaction ? _data.RewardWinTransaction->Amount().Gold : 0});
    _audio.PlaySound(AudioClipKey::MATCHMAKING_COMPLETED);

    co_await _clock.Delay(MatchmakingDelay, token);
    // Has to come before `OpenGame`: with the callback still in place, a later stop would leave
    // the match that is being played.
    leaveOnCancellation.reset();
    _specifics->OpenGame(found.Match, found.Opponent);
}

void GenericMatchmakingViewModel::ShowFailure(const std::exception_ptr& error, bool wasCalledOff) {
    const auto search = ErrorAs<MatchmakerException>(error);
    // A matchmaker error may wrap the real cause; the log then gets the cause instead of the
    // wrapper.
    const QString detail = DescribeFully(search && search->Inner() ? search->Inner() : error);
    if (ErrorAs<MatchmakerOpponentNotFoundException>(error)) {
        Log::Error("Matchmaking: Opponent not found: " + detail);
        ShowInfo(_keys.SearchingOpponentNotFoundKey, false, true);
    } else if (ErrorAs<MatchmakerAccountRegistrationIncompleteException>(error)) {
        Log::Error("Matchmaking: Account registration incomplete: " + detail);
        _specifics->OpenProfileSetup();
    } else if (ErrorAs<OperationCanceledException>(error)) {
        Log::Warning("Matchmaking: cancelled");
        // A search called off by the mode while the player is still here says that no opponent was
        // found, without a retry. Other cancellations leave the text alone, since the screen is
        // being left.
        if (wasCalledOff && !_visit.stop_requested()) {
            ShowInfo(_keys.SearchingOpponentNotFoundKey, false, false);
        }
    } else {
        // Errors the matchmaker reports itself are logged as warnings, anything else as an error.
        // The player sees the same text and a retry in both cases.
        search ? Log::Warning("Matchmaking: error: " + detail) : Log::Error("EXCEPTION: " + detail, this);
        ShowInfo(_keys.SearchingOpponentErrorKey, false, true);
    }
}

// Text and flags change in one update, so they can't contradict each other in the view: searching
// is true and false, an opponent found is false and false, a failure that can be retried is false
// and true.
void GenericMatchmakingViewModel::ShowInfo(const QString& key, bool isSearching, bool offersRetry) {
    Update([&](auto& state) {
        state.LocalizedInfo = _texts.Localize(key);
        state.IsSearching = isSearching;
        state.RetryButtonActive = offersRetry;
    });
}

} // namespace Chess::Online
