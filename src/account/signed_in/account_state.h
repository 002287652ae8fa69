#pragma once

namespace Chess::Accounts {

/// The steps of the account's two chains, setup and deletion. The numbers are stored.
enum class StateNumber {
    Unset = -1,
    CreateFirebaseUser = 0,
    CreateApiUser = 1,
    PlatformSetup = 2,
    Completed = 3,
    Delete = 4,
    DeleteApiUser = 5,
    DeleteFirebaseUser = 6,
    DeleteUserData = 7,
    Deleted = 8,
};

enum class OperationalStatus { Incomplete, Completed, BeingDeleted, Deleted };

constexpr bool IsKnown(StateNumber state) {
    return state >= StateNumber::CreateFirebaseUser && state <= StateNumber::Deleted;
}

constexpr OperationalStatus StatusOf(StateNumber state) {
    if (state == StateNumber::Completed) {
        return OperationalStatus::Completed;
    }
    if (state == StateNumber::Deleted) {
        return OperationalStatus::Deleted;
    }
    return state < StateNumber::Completed ? OperationalStatus::Incomplete : OperationalStatus::BeingDeleted;
}

/// For the log. The state must be a known one.
constexpr const char* NameOf(StateNumber state) {
    constexpr const char* Names[] = {"CreateFirebaseUserState", "CreateApiUserState",  "PlatformSetupState",
                                     "CompletedState",          "DeleteState",         "DeleteApiUserState",
                                     "DeleteFirebaseUserState", "DeleteUserDataState", "DeletedState"};
    return Names[static_cast<int>(state)];
}

} // namespace Chess::Accounts
