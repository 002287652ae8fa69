#pragma once

#include "backend/users/users.h"
#include "runtime/random.h"

namespace Chess::Backend {

/// The players that the backend makes up at its first start, so that lists and rankings have content.
/// A feature that seeds from them takes this class in its constructor, and so comes after them.
class ComputerPlayers {
public:
    static constexpr int FirstStartCount = 300;

    ComputerPlayers(Database& database, Users& users, Random& random);

    /// In the order of their making.
    std::vector<User> All() const;
    /// Makes one more, from the given country or from any.
    User Create(const QString& countryCode = {});

private:
    QString MakeUpName();

    Database& _database;
    Users& _users;
    Random& _random;
};

} // namespace Chess::Backend
