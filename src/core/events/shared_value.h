#pragma once

#include "core/json/lenient_json.h"

namespace Chess {

/// One value that several holders read and write, and that `PersistentStorage` can save.
template <class T>
struct SharedValue {
    T Value{};

    CHESS_JSON_FIELDS(SharedValue, Value)
};

/// Either a constant or a shared value.
template <class T>
struct ValueReference {
    bool UseConstant = true;
    T ConstantValue{};
    SharedValue<T>* Variable = nullptr;

    /// The constant also stands in for a missing shared value, which would otherwise have nothing to read.
    T Value() const { return UseConstant || !Variable ? ConstantValue : Variable->Value; }
};

using FloatVariable = SharedValue<float>;
using IntEnumValue = SharedValue<int>;
using FloatReference = ValueReference<float>;
using IntReference = ValueReference<int>;

} // namespace Chess
