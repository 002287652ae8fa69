/*
 * Drives the form that founds a clan. It starts either empty or filled from the clan that waits
 * for moderation, and the popups for logo and country write their choices back into the state.
 * Creating checks the gold, prepares the fee, asks the repository and commits the fee only on
 * success, after which the form is locked. A rejection event from the repository unlocks it again.
 */
#include "clans/screens/create/clan_create_view_model.h"

#include "account/signed_in/account.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "clans/model/clan_avatar.h"
#include "clans/model/clans_repository.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "core/countries/countries.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/online_errors.h"
#include "ui/kit/choice/choice_popups.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

ClanCreateViewState ClanCreateViewModel::InitState(const HandOver&) {
    ClanCreateViewState state{.CreationGoldCost = _config.GetClanCreationCost(),
                              .CountryCode = _services.Account.Profile.CountryCode(),
                              .AvatarID = ClanAvatarProvider::DefaultClanAvatarID};
    // The waiting clan overrides the defaults for type, country and avatar. If its avatar address
    // can't be parsed, the default avatar stays.
    const ClanPtr pending = _services.Repository.GetClanInModeration();
    if (pending) {
        state.IsUnderModeration = state.IsClanNameValid = true;
        state.IsOpen = pending->IsOpen();
        state.CountryCode = pending->LangTag();
        if (const auto avatar = ClanAvatarParser::GetParsedAvatar(pending->AvatarUrl())) {
            state.AvatarID = avatar->AvatarID;
        }
    }
    // Looked up after the waiting clan may have replaced the country, so that flag and code agree.
    state.CountryFlag = _services.Flags.GetFlag(state.CountryCode).toString();
    state.CurrentClanNameLength = OutOf(pending ? pending->Name().size() : 0, state.MaxClanNameLength);
    return state;
}

void ClanCreateViewModel::Init(const HandOver&) {
    if (const ClanPtr pending = _services.Repository.GetClanInModeration()) {
        // The name is typed in the view and is not part of the state, which holds only its length,
        // so it has to be sent as an effect.
        RaiseEffect(ClanCreateViewEffect::SetClanInModerationName{pending->Name()});
    }
    Observe(_services.Repository, &ClansRepository::OnClanRejectedByModeration,
            [this] { SetUnderModeration(false); });
}

void ClanCreateViewModel::HandleClanNameChange(const QString& name) {
    Update([&](auto& state) {
        // One character is enough here: a name such as "Rook" passes, and its length is judged
        // only when the server refuses it.
        state.IsClanNameValid = !name.isEmpty();
        state.CurrentClanNameLength = OutOf(name.size(), state.MaxClanNameLength);
    });
}

void ClanCreateViewModel::RequestChooseAvatar() {
    _services.Ui.ShowPopup(ClanLogoChoicePopupViewModel::Tag,
                           ChoiceRequest{QString::number(State().AvatarID),
                                         std::bind_front(&ClanCreateViewModel::HandleLogoSelection, this)});
}

void ClanCreateViewModel::RequestChooseCountry() {
    _services.Ui.ShowPopup(
        FlagChoicePopupViewModel::Tag,
        ChoiceRequest{State().CountryCode, std::bind_front(&ClanCreateViewModel::HandleFlagSelection, this)});
}

void ClanCreateViewModel::HandleLogoSelection(const QString& avatarId) {
    // Text that is not a number becomes 0 in toInt and is then looked up like any other id; the
    // state changes only if an avatar is found.
    if (const auto avatar = ClanAvatarProvider::GetClanAvatar(avatarId.toInt())) {
        Update([&](auto& state) { state.AvatarID = avatar->AvatarID; });
    }
}

void ClanCreateViewModel::HandleFlagSelection(const QString& countryCode) {
    if (!countryCode.isEmpty()) {
        Update([&](auto& state) {
            state.CountryFlag = _services.Flags.GetFlag(countryCode).toString();
            // Stored in upper case whatever the popup returns, and this is the form sent to the
            // server.
            state.CountryCode = countryCode.toUpper();
        });
    }
}

void ClanCreateViewModel::RequestClanTypeChange() {
    Update([](auto& state) { state.IsOpen = !state.IsOpen; });
}

// The balance is checked before anything is sent. With a cost of 100 and 99 gold the player gets
// the offer instead, and no clan is requested.
void ClanCreateViewModel::RequestCreate(const QString& clanName) {
    if (_wallet.Balance().HasGold(State().CreationGoldCost)) {
        Forget(Create(clanName));
    } else {
        _offer.UserNeedsGold({}, true);
    }
}

Task<> ClanCreateViewModel::Create(QString clanName) {
    // Prepared from the cost shown in the form before the first suspension, and committed only
    // once the repository returns a clan.
    Accounts::Transaction fee = _wallet.CreateFee({.Gold = State().CreationGoldCost});
    const ClanDraft draft{clanName, ClanAvatarParser::GetAvatarURL(State().AvatarID), State().IsOpen,
                          State().CountryCode};
    const std::chrono::seconds keptFor(_config.GetClanInModerationExpireSec());
    const ScopedLoadingPanel loading(_services.Ui);
    try {
        // Null means that the account check failed: no gold is taken, the form stays open and no
        // message appears.
        if (co_await _services.Repository.Create(draft, keptFor, Lifetime())) {
            _services.Activity.ClanCreate();
            fee.Commit();
            SetUnderModeration(true);
        }
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        // The code must be read inside this handler, while the exception is still current.
        ShowRefusal(CurrentRefusal(), clanName);
    }
}

// Other codes, or none at all, show nothing. The server gives the same code for a short name and a
// bad one, so the length decides: "Rook" has 4 characters, below the minimum of 5, and is called
// too short, while a refused "Knights" with 7 is called invalid.
void ClanCreateViewModel::ShowRefusal(std::optional<Online::StatusCode> code, const QString& clanName) const {
    using enum Online::StatusCode;
    const LocalizationManager& texts = _services.Texts;
    if (code == InvalidArgument) {
        _services.ShowError(clanName.size() < MinValidClanNameLength
                                ? texts.Localize(ClanErrorStrings::ClanNameTooShort, MinValidClanNameLength)
                                : texts.Localize(ClanErrorStrings::InvalidClanName));
    } else if (code == AlreadyExists) {
        _services.ShowError(texts.Localize(ClanErrorStrings::ClanAlreadyExists));
    } else if (code == FailedPrecondition) {
        _services.ShowError(texts.Localize(ClanErrorStrings::ClanInModerationExists));
    }
}

void ClanCreateViewModel::SetUnderModeration(bool isUnderModeration) {
    Update([&](auto& state) { state.IsUnderModeration = isUnderModeration; });
}

} // namespace Chess::Clans
