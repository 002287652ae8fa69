/*
 * Turns single JSON values into fields and back. The record template in the header calls Find for
 * a member, then the Read overload that fits the field, and ReportUnknown at the end. A value of
 * the wrong type goes to Mismatch, which raises in a strict reader, and reports and answers false
 * in a forgiving one. A target changes only once its value has been accepted, so a refused one
 * keeps its old content.
 */
#include "online/protocol/record.h"

#include "runtime/format.h"

#include <utility>

namespace Chess::Online {
namespace {

constexpr int TypeMismatchErrorId = 302;

QString TextOf(const Json& string) {
    return QString::fromStdString(string.get_ref<const std::string&>());
}

std::optional<qint64> IntegerOf(const Json& json, bool acceptsText) {
    // is_number_integer holds for unsigned numbers too, and get would turn those above
    // 9223372036854775807 into negative ones, so they are refused first.
    if (json.is_number_unsigned() && !std::in_range<qint64>(json.get<quint64>())) {
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        return json.get<qint64>();
    }
    bool isNumber = false;
    // Only a text that is a whole number as it stands sets isNumber: "42" gives 42, "4x" gives
    // none. A fraction such as 1.5 also ends up here and gives none.
    const qint64 number = acceptsText && json.is_string() ? TextOf(json).toLongLong(&isNumber) : 0;
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

bool RecordReader::Read(const Json& json, QString& text) {
    if (json.is_string()) {
        text = TextOf(json);
    } else if (IsForgiving() && json.is_number()) {
        text = ToText(json);
    } else if (!json.is_null()) {
        return Mismatch(json, "a text");
    }
    return true;
}

bool RecordReader::Read(const Json& json, QByteArray& bytes) {
    QString text;
    // Null passes as a text and leaves this one empty, so it decodes to empty bytes.
    if (!Read(json, text)) {
        return false;
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return Mismatch(json, "Base64");
    }
    bytes = *decoded;
    return true;
}

bool RecordReader::Read(const Json& json, bool& flag) {
    if (json.is_boolean()) {
        flag = json.get<bool>();
    } else if (IsForgiving() && json.is_number_integer()) {
        flag = json != 0;
    } else {
        // Null is refused here and for plain integers, while texts, lists and maps let it pass and
        // keep their content.
        return Mismatch(json, "a flag");
    }
    return true;
}

bool RecordReader::Read(const Json& json, int& number) {
    const auto integer = IntegerOf(json, IsForgiving());
    if (!integer || !std::in_range<int>(*integer)) {
        return Mismatch(json, "a 32-bit integer");
    }
    number = static_cast<int>(*integer);
    return true;
}

bool RecordReader::Read(const Json& json, qint64& number) {
    if (json.is_string() && json.get_ref<const std::string&>().empty()) {
        number = 0;
        return true;
    }
    // Texts count even for a strict reader, because RecordWriter sends these numbers as texts.
    const auto integer = IntegerOf(json, true);
    if (!integer) {
        return Mismatch(json, "a 64-bit integer");
    }
    number = *integer;
    return true;
}

bool RecordReader::Read(const Json& json, std::optional<qint64>& optional) {
    // Tested before the plain overload is called, which would turn an empty text into 0 instead of
    // no value.
    if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty())) {
        optional.reset();
        return true;
    }
    qint64 number = 0;
    if (!Read(json, number)) {
        return false;
    }
    optional = number;
    return true;
}

bool RecordReader::Read(const Json& json, Json& freeForm) {
    freeForm = json;
    return true;
}

bool RecordReader::Read(const Json& json, TextMap& map) {
    if (!json.is_object()) {
        return json.is_null() || Mismatch(json, "an object");
    }
    map.clear();
    for (const auto& [key, value] : json.items()) {
        // The text is new for each entry, so null gives an empty one. A forgiving reader leaves
        // out an entry that doesn't fit and loads the rest.
        if (QString text; Read(value, text)) {
            map[QString::fromStdString(key)] = text;
        }
    }
    return true;
}

std::optional<int> RecordReader::IndexOfName(const Json& json, const TextList& names) {
    for (int i = 0; json.is_string() && i < std::ssize(names); ++i) {
        // The position becomes the enum's value, so the names must follow the enumerators from 0.
        // TextOf needs a string, hence the test in the loop.
        if (names[i].compare(TextOf(json), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

const Json* RecordReader::Find(const Json& object, const char* name) const {
    if (const auto exact = object.find(name); exact != object.end()) {
        return &*exact;
    }
    // Tried only after the exact name, so "ID" can't win over "id" when both are present.
    for (auto member = object.begin(); IsForgiving() && member != object.end(); ++member) {
        if (qstricmp(member.key().c_str(), name) == 0) {
            return &*member;
        }
    }
    return nullptr;
}

bool RecordReader::Mismatch(const Json& json, const char* expected) const {
    // Never the value itself: it may be a secret.
    const QString message =
        Format("Expected {0} but found {1} at '{2}'", expected, json.type_name(), _memberName);
    if (!IsForgiving()) {
        throw Json::type_error::create(TypeMismatchErrorId, message.toStdString(), nullptr);
    }
    _onFault(message);
    return false;
}

void RecordReader::ReportUnknown(const Json& object, const std::vector<const Json*>& known) const {
    if (_unknownMembers == UnknownMembers::Ignore) {
        return;
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        // Compared by address, since Find may have matched a member spelled in another case.
        if (std::ranges::find(known, &*member) == known.end()) {
            _onFault(Format("Could not find member '{0}'", member.key()));
        }
    }
}

void Detail::RecordWriter::operator()(const char* name, const qint64& number) const {
    Object[name] = std::to_string(number);
}

void Detail::RecordWriter::operator()(const char* name, const QByteArray& bytes) const {
    Object[name] = bytes.toBase64().toStdString();
}

void Detail::RecordWriter::operator()(const char* name, const TextMap& map) const {
    // Set first, so that an empty map goes out as an object and not as null.
    Json& object = Object[name] = Json::object();
    for (const auto& [key, value] : map) {
        object[key.toStdString()] = value;
    }
}

} // namespace Chess::Online
