#pragma once

#include "runtime/clock.h"
#include "runtime/random.h"

#include <QThreadPool>

namespace Chess::Backend {

/// The engine's moves and hints for all matches, searched away from the network thread.
class Thinker {
public:
    Thinker(Clock& clock, Random& random);
    ~Thinker();

    /// The move of a computer player with the given rating. It comes after a pause that looks like thought,
    /// and is no longer than the player can afford.
    Task<std::string> ChooseMove(std::string len, int elo, Duration affordable, std::stop_token token);
    Task<std::string> Hint(std::string len);

private:
    Task<std::string> Search(std::string len, int level);

    Clock& _clock;
    Random& _random;
    QThreadPool _pool;
};

} // namespace Chess::Backend
