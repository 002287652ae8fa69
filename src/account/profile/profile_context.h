#pragma once

#include "ui/framework/navigation/context.h"

namespace Chess {
class HomeContext;
}

namespace Chess::Accounts {

class Account;

/// Base of a context that sends a player without a profile to its setup. Backing out of the setup then leads
/// home, since going back would only send them there again.
struct RequiresProfile {};

struct ProfileContextData {};

/// The player's own profile and its editor.
class ProfileContext : public Context<ProfileContextData> {
public:
    ProfileContext(ContextInternal& navigation, HomeContext& home, Account& account);

    /// These keep the history.
    void OpenProfileViewScreen();
    void OpenProfileSetupScreen();

private:
    void OnExit() override;

    HomeContext& _home;
};

class ProfileViewContextState : public ContextState<ProfileContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
};

class ProfileSetupContextState : public ContextState<ProfileContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
};

} // namespace Chess::Accounts
