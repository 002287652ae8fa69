#pragma once

// A record names its JSON members once, in `VisitMembers`, and gets both directions from that:
//
//     Json json = record;                  // absent optionals are left out
//     auto record = json.get<Rating>();    // strict: a wrong type raises Json::exception
//     RecordReader(...).Read(json, record) // forgiving: a wrong type is reported and skipped
//
// A member may be a text, flag, int, enum, record, free-form `Json`, or an optional, vector or map of those.
// A `qint64` travels as a decimal text, which the server may leave empty (0, or none for an optional one),
// and a `QByteArray` as Base64.

#include "runtime/json.h"

#include <functional>
#include <map>
#include <vector>

namespace Chess::Online {

using TextList = std::vector<QString>;
using TextMap = std::map<QString, QString>;

/// Marks a number that may be null on the wire.
constexpr bool MayBeNull = true;

namespace Detail {
struct AnyMemberVisitor {
    void operator()(const char*, auto&, bool = false) const {}
};
} // namespace Detail

template <class T>
concept Record = requires(T record, Detail::AnyMemberVisitor visit) { record.VisitMembers(visit); };

/// Fills records from JSON.
class RecordReader {
public:
    using FaultHandler = std::function<void(const QString& message)>;
    enum class UnknownMembers { Ignore, Report };

    /// Raises `Json::exception` at the first value that doesn't fit.
    RecordReader() = default;
    /// Reports and skips what doesn't fit. Takes numbers for texts, texts for numbers, and names in any case.
    explicit RecordReader(FaultHandler onFault, UnknownMembers unknownMembers = UnknownMembers::Ignore)
        : _onFault(std::move(onFault)), _unknownMembers(unknownMembers) {}

    /// These answer false, and leave the target alone, when the value as a whole doesn't fit.
    bool Read(const Json& json, QString& text);
    bool Read(const Json& json, QByteArray& bytes);
    bool Read(const Json& json, bool& flag);
    bool Read(const Json& json, int& number);
    bool Read(const Json& json, qint64& number);
    bool Read(const Json& json, Json& freeForm);
    bool Read(const Json& json, TextMap& map);

    /// An enum is a number, or one of the names that its `ValueNames` function lists.
    template <class Enum>
        requires std::is_enum_v<Enum>
    bool Read(const Json& json, Enum& value) {
        std::optional<int> number;
        if constexpr (requires { ValueNames(value); }) {
            number = IndexOfName(json, ValueNames(value));
        }
        if (!number && !Read(json, number.emplace())) {
            return false;
        }
        value = static_cast<Enum>(*number);
        return true;
    }

    /// Such a number travels as a text, and an empty one gives none.
    bool Read(const Json& json, std::optional<qint64>& optional);

    template <class T>
    bool Read(const Json& json, std::optional<T>& optional) {
        if (T value{}; !json.is_null()) {
            if (!Read(json, value)) {
                return false;
            }
            optional = std::move(value);
        }
        return true;
    }

    template <class T>
    bool Read(const Json& json, std::vector<T>& list) {
        if (!json.is_array()) {
            return json.is_null() || Mismatch(json, "a list");
        }
        list.clear();
        for (const Json& element : json) {
            if (T value{}; Read(element, value)) {
                list.push_back(std::move(value));
            }
        }
        return true;
    }

    template <Record T>
    bool Read(const Json& json, T& record) {
        if (!json.is_object()) {
            return Mismatch(json, "an object");
        }
        std::vector<const Json*> known;
        const auto visit = [&](const char* name, auto& field, bool mayBeNull = false) {
            if (const Json* member = Find(json, name)) {
                known.push_back(member);
                _memberName = name;
                if (!mayBeNull || !member->is_null()) {
                    Read(*member, field);
                }
            }
        };
        record.VisitMembers(visit);
        ReportUnknown(json, known);
        return true;
    }

private:
    static std::optional<int> IndexOfName(const Json& json, const TextList& names);

    bool IsForgiving() const { return static_cast<bool>(_onFault); }
    const Json* Find(const Json& object, const char* name) const;
    bool Mismatch(const Json& json, const char* expected) const;
    void ReportUnknown(const Json& object, const std::vector<const Json*>& known) const;

    FaultHandler _onFault;
    UnknownMembers _unknownMembers = UnknownMembers::Ignore;
    const char* _memberName = "";
};

namespace Detail {

/// Adds the members of a record to a JSON object.
struct RecordWriter {
    Json& Object;

    void operator()(const char* name, const qint64& number) const;
    void operator()(const char* name, const QByteArray& bytes) const;
    void operator()(const char* name, const TextMap& map) const;

    template <class T>
    void operator()(const char* name, const std::optional<T>& optional) const {
        if (optional) {
            (*this)(name, *optional);
        }
    }

    template <class T>
    void operator()(const char* name, const T& value, bool = false) const {
        Object[name] = value;
    }
};

} // namespace Detail
} // namespace Chess::Online

template <Chess::Online::Record T>
struct nlohmann::adl_serializer<T> {
    static void to_json(Chess::Json& json, const T& record) {
        json = Chess::Json::object();
        const Chess::Online::Detail::RecordWriter writer{json};
        // One member list serves both directions; the writer only reads.
        const_cast<T&>(record).VisitMembers(writer);
    }
    static void from_json(const Chess::Json& json, T& record) {
        Chess::Online::RecordReader().Read(json, record);
    }
};
