#pragma once

#include <string_view>

namespace Engine {

/// Where the engine writes its few report lines.
class IPrinter {
public:
    virtual ~IPrinter() = default;
    virtual void WriteLine(std::string_view text) = 0;
};

/// Writes each line to standard output.
class ConsolePrinter final : public IPrinter {
public:
    void WriteLine(std::string_view text) override;
};

/// Discards every line.
class DummyPrinter final : public IPrinter {
public:
    void WriteLine(std::string_view) override {}
};

} // namespace Engine
