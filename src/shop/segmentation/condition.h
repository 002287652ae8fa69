#pragma once

#include <QString>

#include <map>
#include <variant>

namespace Chess::Shop {

using ConditionValue = std::variant<bool, double, QString>;
/// By their full names, such as "storage.elo".
using ConditionVariables = std::map<QString, ConditionValue>;

/// Evaluates a rule such as `storage.elo >= 1200 && !(device.os == "ios")`. It knows variables, numbers,
/// quoted texts, `true`, `false`, comparisons, `!`, `&&`, `||` and brackets, and can call nothing. Raises
/// `std::invalid_argument` for anything else.
bool EvaluateCondition(const QString& condition, const ConditionVariables& variables);

} // namespace Chess::Shop
