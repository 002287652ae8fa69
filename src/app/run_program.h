#pragma once

#include <functional>

namespace Chess {

class Application;

/// The body of `main`: starts the game with the command line's options, and ends it when `run` returns.
/// Whatever keeps it from starting becomes one line on standard error and a non-zero result.
int RunProgram(int argc, char** argv, const std::function<int(Application&)>& run);

} // namespace Chess
