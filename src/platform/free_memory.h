#pragma once

namespace Chess {

/// Hands the pages that the allocator holds free, between the blocks still in use, back to the system, so
/// that what a closed scene left behind stops counting against the game. It walks the whole heap and holds it
/// meanwhile, so call it at a quiet moment and off the main thread. Where the allocator returns free pages by
/// itself, it does nothing.
void ReturnFreeMemory();

} // namespace Chess
