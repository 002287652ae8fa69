/*
 * Keeps both sides' time, with one clock running at a time and one timer for its flag. Time is
 * computed when asked for, not ticked down.
 */
#include "backend/matches/match_clocks.h"

#include "engine/rules/piece.h"

namespace Chess::Backend {
namespace {

constexpr int MovesToPlanFor = 30;

} // namespace

MatchClocks::MatchClocks(Clock& clock, const Online::OnlineRoomGame& timeControl,
                         std::function<void(int side)> onFlagFall)
    : _clock(clock), _onFlagFall(std::move(onFlagFall)),
      _isPerTurn(!Online::OnlineExtensions::IsRapid(timeControl)) {
    const auto [allowance, bonus] = Online::OnlineExtensions::MatchTime(timeControl);
    _allowance = std::chrono::seconds(allowance);
    _bonus = std::chrono::seconds(bonus);
    _left.fill(_allowance);
}

void MatchClocks::Start(Duration grace) {
    Run(Engine::Color::White, grace);
}

void MatchClocks::Press() {
    const int mover = _running.value();
    // Per-turn games refill the whole allowance, while rapid ones keep what is left and add the
    // bonus.
    _left[mover] = _isPerTurn ? _allowance : LeftFor(mover) + _bonus;
    Run(Engine::Color::Other(mover), 0ms);
}

Duration MatchClocks::LeftFor(int side) const {
    const Duration spent = side == _running ? _clock.Now() - _runningSince : 0ms;
    // During the grace the time spent is negative, and the upper bound keeps the clock at its full
    // time.
    return std::clamp(_left[side] - spent, 0ms, _left[side]);
}

Duration MatchClocks::AffordableFor(int side) const {
    const Duration left = LeftFor(side);
    // In a rapid game with 300 s left and a 4 s bonus: min(150, 10 + 2) = 12 s.
    return std::min(left / 2, _isPerTurn ? left : left / MovesToPlanFor + _bonus / 2);
}

void MatchClocks::Run(int side, Duration grace) {
    _running = side;
    _runningSince = _clock.Now() + grace;
    _flag = _clock.After(grace + _left[side], [this, side] { _onFlagFall(side); });
}

} // namespace Chess::Backend
