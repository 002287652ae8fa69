#pragma once

#include <utility>

namespace Engine {

/// Gives a setting another value until the end of the scope.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& setting, T value) : _setting(setting), _previous(std::exchange(setting, value)) {}
    ~ScopedValue() { _setting = _previous; }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& _setting;
    T _previous;
};

} // namespace Engine
