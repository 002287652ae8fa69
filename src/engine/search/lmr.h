#pragma once

namespace Engine {

/// The plies by which the `movesTried`th move of a node is searched less deeply.
int GetLmrValue(int depth, int movesTried, bool isPv);

} // namespace Engine
