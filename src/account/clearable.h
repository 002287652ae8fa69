#pragma once

namespace Chess::Accounts {

/// A service that holds data of the signed-in player; see `Account::RegisterClearableOnDelete`.
class IClearable {
public:
    /// Forgets everything that belongs to the account. Stored entries are wiped afterwards anyway.
    virtual void Clear() = 0;

protected:
    ~IClearable() = default;
};

} // namespace Chess::Accounts
