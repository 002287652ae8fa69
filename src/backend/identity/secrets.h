#pragma once

#include <QString>

namespace Chess::Backend {

/// An unguessable text of capitals and digits that are hard to mistake for each other: five bits each.
QString NewSecret(int length);

/// A new id in the form the game server uses for users, sessions, matches and the like.
QString NewUuid();

/// A new id in the form of the identity service.
QString NewUserId();

} // namespace Chess::Backend
