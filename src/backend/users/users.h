#pragma once

#include "backend/storage/database.h"
#include "backend/users/user.h"

namespace Chess::Backend {

/// The store of all users: the table `users`, which features may join and refer to.
class Users : public QObject {
    Q_OBJECT

public:
    explicit Users(Database& database);

    /// Reads a row that holds `users.*`.
    static User FromRow(const Row& row);

    std::optional<User> Find(const QString& id) const;
    std::optional<User> FindByGameId(const QString& gameId) const;
    /// User names that differ only in case are the same.
    std::optional<User> FindByUsername(const QString& username) const;
    /// These refuse the request when there is no such user.
    User Get(const QString& id) const;
    User GetByGameId(const QString& gameId) const;

    /// Stores a new user, making up a game id and a user name, and an id if none is given.
    User Create(User user);
    /// Changes the stored user, if there still is one. The two ids can't be changed.
    void Update(const QString& id, const std::function<void(User&)>& change);
    void Delete(const QString& id);

signals:
    void Changed(const User& before, const User& after);
    /// The user and all rows that refer to it are still there, and are about to go.
    void Deleting(const User& user);

private:
    void Write(const User& user);

    Database& _database;
};

/// Refuses a name that others see if it holds control characters or characters that turn the direction of the
/// text around it.
void RequireShowable(const QString& name);

} // namespace Chess::Backend
