#pragma once

#include "backend/matches/match_report.h"
#include "online/protocol/room_records.h"

namespace Chess::Backend {

/// The two chess clocks of a match: either a limit for each turn, or a total with a bonus for each move.
class MatchClocks {
public:
    MatchClocks(Clock& clock, const Online::OnlineRoomGame& timeControl,
                std::function<void(int side)> onFlagFall);

    /// Starts white's clock once the grace is over.
    void Start(Duration grace);
    /// The running side has moved.
    void Press();
    void Stop() { _flag.Stop(); }

    /// False until the grace of the start is over.
    bool HasStarted() const { return _running && _clock.Now() >= _runningSince; }
    Duration LeftFor(int side) const;
    /// What the side can spend on this move without getting short of time.
    Duration AffordableFor(int side) const;

private:
    void Run(int side, Duration grace);

    Clock& _clock;
    std::function<void(int side)> _onFlagFall;
    bool _isPerTurn;
    Duration _allowance;
    Duration _bonus;
    BySide<Duration> _left;
    std::optional<int> _running;
    Duration _runningSince{};
    Timer _flag;
};

} // namespace Chess::Backend
