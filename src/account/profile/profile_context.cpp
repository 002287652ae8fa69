/*
 * Leads to the player's profile or to its setup, as two states of one context. A request from the
 * home context picks the state: an account marked deleted goes to the setup, any other to the
 * view. Each state answers with its screen when it is entered.
 */
#include "account/profile/profile_context.h"

#include "account/signed_in/account.h"
#include "core/log/log.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Accounts {

ProfileContext::ProfileContext(ContextInternal& navigation, HomeContext& home, Account& account)
    : Context(navigation), _home(home) {
    // The account is captured by reference, so it must live as long as this observer.
    Observe(home, &HomeContext::ProfileScreenRequested, [this, &account] {
        account.IsMarkedDeleted() ? OpenProfileSetupScreen() : OpenProfileViewScreen();
    });
}

void ProfileContext::OpenProfileViewScreen() {
    Forget(SetState<ProfileViewContextState>());
}

void ProfileContext::OpenProfileSetupScreen() {
    Forget(SetState<ProfileSetupContextState>());
}

void ProfileContext::OnExit() {
    // Leaving the context ends on the home menu.
    _home.OpenMenuHomeScreen();
}

ChessScreen ProfileViewContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::Profile;
}

void ProfileViewContextState::OnLeave() {
    Log::Info("leave", this);
}

ChessScreen ProfileSetupContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::ProfileSetup;
}

void ProfileSetupContextState::OnLeave() {
    Log::Info("leave", this);
}

} // namespace Chess::Accounts
