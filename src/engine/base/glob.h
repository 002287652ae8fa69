#pragma once

#include <array>
#include <atomic>
#include <string_view>

/// The switches that all engines of the process share. What a call flips only for its own duration is kept
/// for each thread, so that it never reaches a search running elsewhere.
namespace Engine::Glob {

/// What the engine is doing; it only labels error messages.
enum class EngineMode {
    MODE_SETTING,
    MODE_UCI,
    MODE_PLAY,
    MODE_HINT,
    MODE_MATEHINT,
    MODE_COMMENT,
    MODE_ONLINE,
    MODE_UNDEFINED,
};

inline constexpr std::array<std::string_view, 8> stateName = {
    "MODE_SETTING",  "MODE_UCI",     "MODE_PLAY",   "MODE_HINT",
    "MODE_MATEHINT", "MODE_COMMENT", "MODE_ONLINE", "MODE_UNDEFINED",
};

/// Entries in a transposition table.
inline constexpr int hashSize = 65536;

/// Whether a replayed move that leaves its own king in check is refused. A move that the piece cannot make
/// always is.
inline std::atomic<bool> isUsingExceptions = true;
/// Whether the facade also plays the engine's best move on its working position.
inline std::atomic<bool> isTextMode = false;
/// Whether searches write progress lines.
inline std::atomic<bool> isReporting = false;

/// Whether a best move may come from the opening books.
inline thread_local bool useBook = true;
inline thread_local EngineMode engineMode = EngineMode::MODE_UNDEFINED;

} // namespace Engine::Glob
