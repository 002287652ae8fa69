/*
 * Wraps one SQLite file behind prepared statements, nested transactions and a record of the steps
 * already done. The constructor opens the file and, if SQLite reports damage, moves it aside and
 * starts with an empty one. Statements go through Run, which keeps them prepared by their text,
 * and failures come out as exceptions. Define and Once use the table steps_done to run schema
 * changes and single actions no more than once.
 */
#include "backend/storage/database.h"

#include "backend/storage/private_files.h"

#include <QDir>
#include <QSqlError>
#include <QUuid>

namespace Chess::Backend {
namespace {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QSqlError& error)
        : std::runtime_error("Database: " + error.text().toStdString()),
          _code(error.nativeErrorCode().toInt()) {}

    bool IsDamage() const { return _code == Corrupt || _code == NotADatabase; }

private:
    static constexpr int Corrupt = 11;
    static constexpr int NotADatabase = 26;

    int _code;
};

/// SQLite's own files beside the database, which belong to it wherever it goes.
const QStringList CompanionSuffixes{"", "-wal", "-shm"};

/// Keeps every damaged file under a number of its own, so that a later damage overwrites none.
QString KeepDamaged(const QString& path) {
    const QString kept = PrivateFiles::FreeNumberedName(path + ".damaged", CompanionSuffixes);
    // The files move together under one name: a write-ahead log left behind would lie beside a new
    // database that it doesn't belong to. A failed move stops the start, and the old data isn't
    // replaced.
    for (const QString& suffix : CompanionSuffixes) {
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, kept + suffix)) {
            throw std::runtime_error(
                QString("%1 is damaged and can't be moved aside").arg(path).toStdString());
        }
    }
    return kept;
}

} // namespace

QVariant Row::Value(const char* column) const {
    const int index = _record.indexOf(column);
    // QSqlRecord would return an invalid value, which reads as 0 or empty text and would hide a
    // misspelt column.
    if (index < 0) {
        throw std::logic_error(std::string("No such column: ") + column);
    }
    return _record.value(index);
}

Database::Database(const Options& options) {
    const QString path = QDir(options.DataDirectory).filePath("backend.sqlite");
    try {
        Open(path);
    } catch (const DatabaseError& error) {
        // The files must be closed before they are moved. It is needed for the rethrown error too,
        // as no destructor runs after a constructor has failed.
        Close();
        if (!error.IsDamage()) {
            throw;
        }
        const QString kept = KeepDamaged(path);
        qWarning().noquote() << "The database" << path << "is damaged: it was kept as" << kept
                             << "and the backend starts with an empty one.";
        Open(path);
    }
}

Database::~Database() {
    Close();
}

void Database::Open(const QString& path) {
    // SQLite gives its journal the permissions of the database, so the file is private before it opens.
    if (QFile file(path); !file.exists()) {
        file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    }
    PrivateFiles::Restrict(path);
    // A name of its own keeps a second Database in the process from replacing this connection.
    _connection = QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString());
    _connection.setDatabaseName(path);
    // SQLite reads little of the file on opening, so damage may not show until the statements
    // below, which the constructor's try covers as well.
    if (!_connection.open()) {
        throw DatabaseError(_connection.lastError());
    }
    // An empty file has nothing to lose, so the switch to write-ahead logging needn't wait for the disk.
    Select("PRAGMA synchronous = OFF");
    Select("PRAGMA journal_mode = WAL");
    Select("PRAGMA synchronous = NORMAL");
    // SQLite leaves foreign keys off for a new connection, and without them ON DELETE CASCADE does
    // nothing.
    Select("PRAGMA foreign_keys = ON");
    for (const QString& suffix : CompanionSuffixes) {
        PrivateFiles::Restrict(path + suffix);
    }
    Execute("CREATE TABLE IF NOT EXISTS steps_done (name TEXT PRIMARY KEY, count INTEGER NOT NULL)");
}

void Database::Close() {
    // Qt wants no query or handle to be left when a connection is removed, so both go first, and
    // the name is saved before the handle is cleared.
    _prepared.clear();
    const QString name = _connection.connectionName();
    _connection = {};
    QSqlDatabase::removeDatabase(name);
}

void Database::Define(const QString& feature, std::initializer_list<Sql> statements) {
    const QString name = "schema/" + feature;
    Atomically([&] {
        // With one step done and two statements given, only the second runs. Statements may
        // therefore be added at the end, but not reordered or taken out.
        for (int step = StepsDone(name); step < std::ssize(statements); ++step) {
            Execute(statements.begin()[step]);
            SetStepsDone(name, step + 1);
        }
    });
}

void Database::Once(const QString& name, const std::function<void()>& action) {
    if (StepsDone(name) == 0) {
        // The action and its mark are kept or undone together, so an action that throws is tried
        // again at the next call.
        Atomically([&] {
            action();
            SetStepsDone(name, 1);
        });
    }
}

void Database::Atomically(const std::function<void()>& action) {
    // Savepoints nest where BEGIN can't, and SQLite takes the innermost of equal names, so one
    // name is enough.
    Execute("SAVEPOINT work");
    try {
        action();
        Execute("RELEASE work");
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so it still has to be
        // released. Only the database is restored, not what the action changed in memory.
        Execute("ROLLBACK TO work");
        Execute("RELEASE work");
        throw;
    }
}

std::vector<Row> Database::RowsOf(QSqlQuery& query) {
    std::vector<Row> rows;
    while (query.next()) {
        rows.emplace_back(query.record());
    }
    // The prepared query is used again later, and finishing it frees the read that it would
    // otherwise hold open.
    query.finish();
    return rows;
}

QSqlQuery& Database::Run(Sql sql, std::initializer_list<QVariant> values) {
    auto prepared = _prepared.find(sql.Text);
    if (prepared == _prepared.end()) {
        QSqlQuery query(_connection);
        query.setForwardOnly(true);
        if (!query.prepare(sql.Text)) {
            throw DatabaseError(query.lastError());
        }
        prepared = _prepared.emplace(sql.Text, std::move(query)).first;
    }
    // The reference is to the shared query, so its rows must be read before the same SQL runs
    // again.
    QSqlQuery& query = prepared->second;
    for (int index = 0; const QVariant& value : values) {
        query.bindValue(index++, value);
    }
    if (!query.exec()) {
        throw DatabaseError(query.lastError());
    }
    return query;
}

int Database::StepsDone(const QString& name) {
    // Define and Once share this table; the prefix "schema/" keeps their names apart.
    const auto row = SelectOne("SELECT count FROM steps_done WHERE name = ?", name);
    return row ? row->Int("count") : 0;
}

void Database::SetStepsDone(const QString& name, int count) {
    Execute("REPLACE INTO steps_done VALUES (?, ?)", name, count);
}

} // namespace Chess::Backend
