#include "engine/base/printer.h"

#include <iostream>
#include <string>

namespace Engine {

void ConsolePrinter::WriteLine(std::string_view text) {
    // One write, so that lines from searches on several threads don't interleave.
    std::cout << std::string(text) + '\n' << std::flush;
}

} // namespace Engine
