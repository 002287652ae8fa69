/*
 * Edits a draft of the player's profile and saves it. The draft is the `User` of the view state:
 * `ReadProfileData` fills it from the account, the name field and the two choice popups change it,
 * and only `Save` writes it back. The currency headers are hidden meanwhile, which `Init` and
 * `Clear` do as a pair.
 */
#include "account/profile_setup/profile_setup_view_model.h"

#include "account/profile/profile_context.h"
#include "account/profile_setup/profile_choice_view_models.h"
#include "account/signed_in/account.h"
#include "core/analytics/user_activity.h"
#include "core/avatars/avatar_provider.h"
#include "core/countries/countries.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/online_errors.h"
#include "runtime/errors.h"
#include "ui/framework/errors/online_api_error_handler.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Accounts {
namespace {

constexpr auto CurrencyPanelTag = "CurrencyPanel";

} // namespace

ProfileSetupViewModel::ProfileSetupViewModel(Account& account, ProfileContext& context, HomeContext& home,
                                             AvatarProvider& avatarProvider, CountryFlags& countryFlags,
                                             OnlineApiErrorHandler& errorHandler, UIManager& ui,
                                             LocalizationManager& texts, UserActivity& activity)
    : _account(account), _context(context), _home(home), _avatarProvider(avatarProvider),
      _countryFlags(countryFlags), _errorHandler(errorHandler), _ui(ui), _texts(texts), _activity(activity) {}

void ProfileSetupViewModel::RequestUpdateSaveButtonState(const QString& name) {
    Update([&](auto& state) {
        // The draft keeps the name as typed. Only the length check leaves out spaces at the ends,
        // so " ab " counts as two characters.
        state.User.Username = name;
        state.IsSaveButtonInteractable = name.trimmed().size() >= MinNickCharacterCount;
    });
}

void ProfileSetupViewModel::RequestAvatarOptions() {
    // Choices are identified by text, so the avatar's number is turned into text here and back
    // again in the handler.
    OfferChoice(AvatarChoicePopupViewModel::Tag, QString::number(State().User.AvatarID),
                [](UserData& user, const QString& id) { user.AvatarID = id.toInt(); });
}

void ProfileSetupViewModel::RequestCountryOptionsDisplayed() {
    OfferChoice(CountryChoicePopupViewModel::Tag, State().User.CountryCode,
                [this](UserData& user, const QString& code) { SetCountry(user, code); });
}

void ProfileSetupViewModel::RequestBack() {
    // Going back to such a context would only lead here again, so the way out is the home menu.
    if (_context.Navigation().PreviousContextIs<RequiresProfile>()) {
        _home.OpenMenuHomeScreen();
    } else {
        Forget(_context.Back());
    }
}

// Reads the account again, so edits that haven't been saved are lost.
void ProfileSetupViewModel::RequestRefreshUserData() {
    Update([this](auto& state) {
        state.User = ReadProfileData();
        state.IsSaveButtonInteractable = state.User.Username.size() >= MinNickCharacterCount;
        state.IsError = false;
    });
}

ProfileSetupViewState ProfileSetupViewModel::InitState(const HandOver&) {
    // Read once and used for both the draft and the button, since each reading may draw another
    // random avatar.
    const UserData user = ReadProfileData();
    return {_texts.Localize(_account.IsCompleted() ? "edit_profile_title" : "create_profile_title"),
            _texts.Localize("profile_inputbar_minmax_chars", MinNickCharacterCount, MaxNickCharacterCount),
            MaxNickCharacterCount, user, user.Username.size() >= MinNickCharacterCount};
}

UserData ProfileSetupViewModel::ReadProfileData() const {
    const Profile& profile = _account.Profile;
    // A player who still has the temporary avatar is offered a random unlocked one. It is only
    // part of the draft, and reaches the account with `Save`.
    const bool hasAvatar = profile.AvatarId() != AvatarProvider::TempAvatarId;
    UserData user{profile.Name(), hasAvatar ? profile.AvatarId() : _avatarProvider.GetRandomUnlocked().Id};
    // A country without a flag leaves the picture empty, and the flag hidden: drawn anyway, it would be a
    // blank white card where the flag belongs.
    SetCountry(user, profile.CountryCode());
    return user;
}

void ProfileSetupViewModel::Init(const HandOver&) {
    // Only headers that were up come back on leaving: a screen below without them, such as the matchmaking
    // screen, is not given them.
    _hasHiddenCurrencyPanel = _ui.IsOpen(CurrencyPanelTag);
    // Closed only after the flag above has been read, or the headers would never count as having
    // been up.
    _ui.ClosePanel(CurrencyPanelTag);
}

void ProfileSetupViewModel::Clear() {
    // Resetting the flag keeps a second call from showing the headers again.
    if (std::exchange(_hasHiddenCurrencyPanel, false)) {
        _ui.ShowPanel(CurrencyPanelTag);
    }
    // An error from a failed save must not stay over the next screen.
    _ui.ClosePanel(ErrorPanelViewModel::Tag);
}

void ProfileSetupViewModel::OfferChoice(const QString& popupTag, const QString& currentId,
                                        std::function<void(UserData&, const QString&)> accept) {
    // `accept` is captured by copy, because the popup calls the handler after this method has
    // returned. An empty id means that nothing was chosen, and leaves the draft alone.
    const auto onSelected = [this, accept](const QString& id) {
        if (!id.isEmpty()) {
            Update([&](auto& state) { accept(state.User, id); });
        }
    };
    _ui.ShowPopup(popupTag, ChoiceRequest{currentId, onSelected});
}

// Code, name and flag are set together, so that they can't come to show different countries.
void ProfileSetupViewModel::SetCountry(UserData& user, const QString& countryCode) const {
    user.CountryCode = countryCode;
    user.CountryName = CountryNameProvider::ProvideCountryName(countryCode);
    user.FlagSprite = _countryFlags.GetFlag(countryCode).toString();
}

// Copies the draft into the account's profile, then waits for the profile to be saved. True leads
// back, while false shows the general error and leaves the player on this screen with the draft.
// The exceptions are sorted by kind: a lost connection has its own text, a cancellation is passed
// on, and the rest goes to the error handler.
Task<> ProfileSetupViewModel::Save() {
    const UserData user = State().User;
    Profile& profile = _account.Profile;
    profile.SetAvatarId(user.AvatarID);
    // Without a chosen country, the one in the profile is left as it is and no change is reported.
    if (!user.CountryCode.isEmpty()) {
        profile.SetCountryCode(user.CountryCode);
        _activity.PlayerProfileCountryChanged();
    }
    profile.SetName(user.Username);

    const ScopedLoadingPanel loading(_ui);
    // The loading panel keeps the notification card from taps, but a friend's challenge accepted just before
    // may change the screen while the save is under way: its game waits for the account, and so for this
    // save. Going back, or showing an error, would then leave or cover that game.
    const ScreenWatch screen = _context.Navigation().Watch(Lifetime());
    try {
        const bool isSaved = co_await profile.Save(true);
        // Asked right after the wait, before anything touches the screen. If the player is
        // elsewhere by now, the result is dropped without a word, whether the save worked or not.
        if (screen.IsLeft()) {
            co_return;
        }
        if (isSaved) {
            Forget(_context.Back());
        } else {
            _ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::SomethingWentWrong(_texts));
        }
    } catch (const Online::NoInternetException&) {
        // An exception skips the check above, so each handler that shows something asks again.
        if (!screen.IsLeft()) {
            _ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_texts));
        }
    } catch (const OperationCanceledException&) {
        // This has to stand before the general handler, which would show a cancelled save to the
        // player as an error.
        throw;
    } catch (const std::exception&) {
        if (!screen.IsLeft()) {
            _errorHandler.HandleError(std::current_exception(), true, true);
        }
    }
}

} // namespace Chess::Accounts
