#pragma once

#include "backend/options.h"
#include "runtime/json.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Chess::Backend {

/// One statement. Only a literal converts to it, so values can get in only as bound `?` parameters.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

/// One row of a result. A null reads as empty or 0.
class Row {
public:
    explicit Row(QSqlRecord record) : _record(std::move(record)) {}

    bool IsNull(const char* column) const { return Value(column).isNull(); }
    QString Text(const char* column) const { return Value(column).toString(); }
    int Int(const char* column) const { return Value(column).toInt(); }
    qint64 Int64(const char* column) const { return Value(column).toLongLong(); }
    bool Flag(const char* column) const { return Value(column).toBool(); }
    UtcTime Time(const char* column) const { return UtcTime(Duration(Int64(column))); }
    Json Document(const char* column) const { return TryParseJson(Text(column).toUtf8()).value_or(Json()); }

private:
    QVariant Value(const char* column) const;

    QSqlRecord _record;
};

/// The backend's SQLite file. Parameters are texts, numbers, flags, enumerations, times, `Json`, or
/// optionals of these. Any failure raises an error.
class Database {
public:
    /// A damaged file is kept, with its journal, under a number that no earlier one took, and counts as
    /// absent.
    explicit Database(const Options& options);
    Database(const Database&) = delete;
    ~Database();

    /// Declares a feature's tables. Each statement runs once in the life of the file, so change a schema
    /// by appending to the list. `REFERENCES users (id) ON DELETE CASCADE` removes rows with their user.
    void Define(const QString& feature, std::initializer_list<Sql> statements);
    /// Runs the action once in the life of the file: for seeding.
    void Once(const QString& name, const std::function<void()>& action);
    /// Keeps all that the action writes, or nothing if it fails. May be nested; every request runs in one.
    void Atomically(const std::function<void()>& action);

    /// Answers how many rows were changed.
    int Execute(Sql sql, const auto&... values) { return Run(sql, {ToValue(values)...}).numRowsAffected(); }
    std::vector<Row> Select(Sql sql, const auto&... values) { return RowsOf(Run(sql, {ToValue(values)...})); }
    std::optional<Row> SelectOne(Sql sql, const auto&... values) {
        const std::vector<Row> rows = Select(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

private:
    template <class T>
    static QVariant ToValue(const T& value) {
        if constexpr (std::is_same_v<T, Json>) {
            return ToText(value);
        } else if constexpr (std::is_same_v<T, UtcTime>) {
            return ToValue(value.time_since_epoch().count());
        } else if constexpr (std::is_floating_point_v<T>) {
            return value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<qint64>(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value ? ToValue(*value) : QVariant();
        } else {
            // Qt would store a default-constructed text as null.
            const QString text = value;
            return text.isNull() ? QString("") : text;
        }
    }

    static std::vector<Row> RowsOf(QSqlQuery& query);
    QSqlQuery& Run(Sql sql, std::initializer_list<QVariant> values);
    void Open(const QString& path);
    void Close();
    int StepsDone(const QString& name);
    void SetStepsDone(const QString& name, int count);

    QSqlDatabase _connection;
    std::map<const char*, QSqlQuery> _prepared;
};

} // namespace Chess::Backend
