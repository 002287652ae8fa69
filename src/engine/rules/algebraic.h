#pragma once

#include "engine/rules/board.h"

namespace Engine {

/// The legal move that `text` names in the notation of chess books ("e4", "Nbd7", "exd5", "O-O", "e8=Q+"), or
/// `NoMove` when it names none or several.
Move ParseAlgebraic(const Board& board, std::string_view text);

} // namespace Engine
