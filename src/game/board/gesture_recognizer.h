#pragma once

#include "runtime/clock.h"

#include <optional>

namespace Chess::Game {

/// What a press comes from. The desktop's mouse counts as a pen.
enum class PointerKind { Pen, Touch };

/// Tells, frame by frame, when a pointer that is held down has become a drag: once its hold time, summed
/// over the frames, exceeds `HoldTimeThreshold`.
///
/// A pen adds the length of each frame, so it drags once it has been held a quarter of a second. A finger
/// adds its whole age at every frame instead, which grows much faster than the time held: at sixty frames a
/// second it drags in its sixth frame after landing, a tenth of a second.
class GestureRecognizer {
public:
    static constexpr Duration HoldTimeThreshold = 250ms;

    /// A pointer went down at that moment.
    void Begin(PointerKind kind, Duration now);
    /// The pointer was lifted or taken away: the next one starts from nothing.
    void End();
    /// Asked once each frame while the pointer is down; false when none is.
    bool IsDragActive(Duration now);

private:
    std::optional<PointerKind> _kind;
    Duration _startedAt{};
    Duration _lastFrameAt{};
    Duration _holdAccumulatedTime{};
};

} // namespace Chess::Game
