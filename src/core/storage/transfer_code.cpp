/*
 * Packs preferences into a text and unpacks them. Encode gives each key a JSON object whose one
 * member is named after the value's type, so an int 3 under "a" becomes {"a":{"IntValue":3}}. It
 * then wraps the JSON layer by layer, and Decode undoes the layers in reverse. Both rely on
 * `MemberNames`, so renaming a member there makes existing codes lose those values.
 */
#include "core/storage/transfer_code.h"

#include "core/json/lenient_json.h"
#include "core/storage/gzip.h"
#include "core/storage/string_record.h"

namespace Chess::TransferCode {
namespace {

/// In the order of the alternatives of `Preference`.
constexpr std::array MemberNames{"IntValue", "FloatValue", "StringValue"};

// Tries the member names in order and takes the first that yields a value. The recursion ends at
// compile time, once `Kind` has passed the last name.
template <std::size_t Kind = 0>
std::optional<Preference> ValueOf(const Json& record) {
    if constexpr (Kind == MemberNames.size()) {
        return std::nullopt;
    } else {
        using T = std::variant_alternative_t<Kind, Preference>;
        const auto value = MemberOr<std::optional<T>>(record, MemberNames[Kind]);
        return value ? std::optional<Preference>(*value) : ValueOf<Kind + 1>(record);
    }
}

} // namespace

QString Encode(const OrderedMap<QString, Preference>& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        json[key.toStdString()][MemberNames[value.index()]] =
            std::visit([](const auto& held) { return Json(held); }, value);
    }
    return QString::fromLatin1(Gzip::Compress(StringRecord::Write(ToText(json))).toBase64());
}

OrderedMap<QString, Preference> Decode(const QString& code) {
    const auto packed =
        QByteArray::fromBase64Encoding(code.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!packed) {
        throw std::invalid_argument("The code is not Base64");
    }
    const Json json = ParseJson(StringRecord::Read(Gzip::Decompress(*packed, MaxUnpackedBytes)));
    Detail::Require(json.is_object(), "an object", json);
    OrderedMap<QString, Preference> values;
    for (const auto& [key, record] : json.items()) {
        Detail::Require(record.is_object(), "an object", record);
        // An entry with none of the known members is left out, and the others are still read.
        if (const auto value = ValueOf(record)) {
            values[QString::fromStdString(key)] = *value;
        }
    }
    return values;
}

} // namespace Chess::TransferCode
