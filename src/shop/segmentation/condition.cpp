/*
 * Evaluates a condition while reading it, without building a tree first. The text is cut into
 * tokens, and a chain of methods, one for each level of precedence, takes them from the front of
 * one shared list: || binds loosest, then &&, then a comparison, then ! and brackets. What does
 * not fit raises std::invalid_argument through Refuse, which ends the whole evaluation.
 */
#include "shop/segmentation/condition.h"

#include <QRegularExpression>

namespace Chess::Shop {
namespace {

/// Keeps a hostile rule from exhausting the stack.
constexpr int DeepestNesting = 64;

[[noreturn]] void Refuse(const QString& why) {
    throw std::invalid_argument(why.toStdString());
}

QStringList Tokenize(const QString& text) {
    // The order of the alternatives matters: \S comes last and takes a single character that
    // nothing else matched, so that a stray one becomes a token and is refused later instead of
    // being skipped.
    static const QRegularExpression token(R"re("[^"]*"|-?\d+(\.\d+)?|[A-Za-z_][\w.]*|&&|\|\||[=!<>]=|\S)re");
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        tokens << match.captured();
    }
    return tokens;
}

bool AsBool(const ConditionValue& value) {
    if (!std::holds_alternative<bool>(value)) {
        Refuse("Expected true or false");
    }
    return std::get<bool>(value);
}

bool Compare(const ConditionValue& left, const QString& sign, const ConditionValue& right) {
    if (left.index() != right.index()) {
        Refuse("The two sides of " + sign + " are of different kinds");
    }
    if (sign == "==" || sign == "!=") {
        return (left == right) == (sign == "==");
    }
    if (!std::holds_alternative<double>(left)) {
        Refuse("Only numbers can be compared with " + sign);
    }
    // For 1100 >= 1200 the values differ, left < right is true and the sign does not start with <,
    // so the result is false. For equal values the = at the sign's end decides.
    return left == right ? sign.endsWith('=') : (left < right) == sign.startsWith('<');
}

class Evaluator {
public:
    Evaluator(const QString& condition, const ConditionVariables& variables)
        : _tokens(Tokenize(condition)), _variables(variables) {}

    bool Run() {
        const ConditionValue value = Disjunction(0);
        // Tokens are left over after a rule such as 1 < 2 < 3, as Comparison takes a single sign.
        if (!_tokens.isEmpty()) {
            Refuse("Unexpected " + _tokens.first());
        }
        return AsBool(value);
    }

private:
    /// Takes the next token if it is one of these.
    std::optional<QString> Accept(const QStringList& wanted) {
        return !_tokens.isEmpty() && wanted.contains(_tokens.first()) ? std::optional(_tokens.takeFirst())
                                                                      : std::nullopt;
    }

    ConditionValue Disjunction(int depth) {
        ConditionValue value = Conjunction(depth);
        while (Accept({"||"})) {
            // The right side is read before the || is applied, since a short circuit would leave
            // its tokens in the list. Conjunction does the same.
            const bool right = AsBool(Conjunction(depth));
            value = AsBool(value) || right;
        }
        return value;
    }

    ConditionValue Conjunction(int depth) {
        ConditionValue value = Comparison(depth);
        while (Accept({"&&"})) {
            const bool right = AsBool(Comparison(depth));
            value = AsBool(value) && right;
        }
        return value;
    }

    // Without a sign the operand passes through with its kind unchanged, so a bracket can also
    // hold a number or a text.
    ConditionValue Comparison(int depth) {
        const ConditionValue left = Operand(depth);
        const auto sign = Accept({"==", "!=", "<", "<=", ">", ">="});
        return sign ? Compare(left, *sign, Operand(depth)) : left;
    }

    // A ! takes just the next operand, so !a == b means (!a) == b. The depth grows with ! and
    // brackets, not with the length of the rule.
    ConditionValue Operand(int depth) {
        if (_tokens.isEmpty() || depth > DeepestNesting) {
            Refuse("The condition is incomplete, or nested too deeply");
        }
        if (Accept({"!"})) {
            return !AsBool(Operand(depth + 1));
        }
        if (Accept({"("})) {
            const ConditionValue value = Disjunction(depth + 1);
            if (!Accept({")"})) {
                Refuse("A bracket is not closed");
            }
            return value;
        }
        return ValueOf(_tokens.takeFirst());
    }

    ConditionValue ValueOf(const QString& token) const {
        if (token == "true" || token == "false") {
            return token == "true";
        }
        // A lone quote is one character long and falls through to the refusal below.
        if (token.size() >= 2 && token.startsWith('"')) {
            return token.mid(1).chopped(1);
        }
        if (const auto variable = _variables.find(token); variable != _variables.end()) {
            return variable->second;
        }
        bool isNumber = false;
        const double number = token.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(number)) {
            Refuse("Unknown name " + token);
        }
        return number;
    }

    QStringList _tokens;
    const ConditionVariables& _variables;
};

} // namespace

bool EvaluateCondition(const QString& condition, const ConditionVariables& variables) {
    return Evaluator(condition, variables).Run();
}

} // namespace Chess::Shop
