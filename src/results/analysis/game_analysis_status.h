#pragma once

namespace Chess::Results {

/// How far the paid analysis of a game has come.
enum class GameAnalysisStatus { NOT_STARTED, STARTED, STOPPED, COMPLETED };

} // namespace Chess::Results
