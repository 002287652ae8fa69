/*
 * Flattens a JSON object of texts into a table with one level of keys, and fills numbered
 * placeholders in a text.
 */
#include "core/texts/text_table.h"

#include "core/json/lenient_json.h"
#include "core/log/log.h"

#include <QRegularExpression>

namespace Chess {
namespace {

constexpr int MaxDepth = 2;

void AddTexts(TextTable& table, const Json& object, const QString& prefix, int depth) {
    for (const auto& [name, value] : object.items()) {
        const QString key = prefix + QString::fromStdString(name);
        if (value.is_string()) {
            table.insert(key, value.get<QString>());
        } else if (value.is_object() && depth < MaxDepth) {
            // The root is depth 1, so {"a":{"b":"x"}} gives "a_b". An object inside "b" would be
            // depth 3: it is logged and skipped, while its neighbours are still read.
            AddTexts(table, value, key + '_', depth + 1);
        } else if (value.is_object()) {
            Log::Error(Format("Depth {0} not supported", depth + 1));
            Log::Error(Format("Unable to process localization key {0}", key));
        }
    }
}

} // namespace

TextTable ParseTextTable(const QString& json) {
    const Json root = ParseJson(json);
    Detail::Require(root.is_object(), "an object", root);
    TextTable table;
    AddTexts(table, root, {}, 1);
    return table;
}

QString FillPlaceholders(const QString& pattern, const QStringList& arguments) {
    static const QRegularExpression placeholder(R"(\{(\d+)\})");
    QString text;
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        text += pattern.sliced(copied, match.capturedStart() - copied);
        // A number with no argument leaves the placeholder as it stands: "{1} beats {0} {2}" with
        // "A" and "B" gives "B beats A {2}". Only the pattern is scanned, not the result.
        text += arguments.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

} // namespace Chess
