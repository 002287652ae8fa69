/*
 * Keeps the engine's strength and time for each level as two comma-separated tables that belong
 * together index by index. They are loaded from the remote configuration, softened for one level
 * at a time, and reset from the configuration again. Each change logs the tables and returns a
 * reference to the stored pair, which the next change overwrites.
 */
#include "game/model/engine_levels.h"

#include "core/config/game_remote_config.h"
#include "core/log/log.h"

namespace Chess::Game {
namespace {

constexpr auto Prefix = "EngineComponent";

QString AverageValue(int index, const QStringList& entries) {
    std::vector<qint64> values;
    // All entries are parsed, not just the two needed, so one bad entry anywhere makes the call
    // throw. An empty table fails too, as it splits into a single empty entry.
    for (const QString& entry : entries) {
        bool isNumber = false;
        values.push_back(entry.toInt(&isNumber));
        if (!isNumber) {
            throw std::invalid_argument("A level table holds \"" + entry.toStdString() + '"');
        }
    }
    // Averages the entry with its lower neighbour, rounding toward zero: in 10,20,40 index 2
    // becomes 30, then 25 on the next call. Index 0 is averaged with itself and stays as it is.
    return QString::number((values.at(std::max(index - 1, 0)) + values.at(index)) / 2);
}

} // namespace

const EngineLevels::Tables& EngineLevels::Initialize() {
    Log::Info("Initializing levels", Prefix);
    // Only an empty table is loaded, so levels already softened survive the start of another game.
    if (_tables.Strength.isEmpty()) {
        _tables.Strength = _config.GetEngineLevelStrength();
    }
    if (_tables.Times.isEmpty()) {
        _tables.Times = _config.GetEngineLevelBaseTimes();
    }
    return Logged();
}

const EngineLevels::Tables& EngineLevels::DecreaseLevelStrength(int index) {
    QStringList strengths = _tables.Strength.split(',');
    QStringList times = _tables.Times.split(',');
    // The index must exist in both tables, whose lengths may differ.
    if (index < 0 || index >= std::min(strengths.size(), times.size())) {
        throw std::out_of_range("The level tables have no level " + std::to_string(index));
    }
    Log::Info(Format("DecreaseLevelStrength (current): level={0}, strength={1}, time={2}", index,
                     strengths[index], times[index]),
              Prefix);
    // Both averages are taken before anything is stored, so a throw leaves the two tables as they
    // were.
    const QString strength = AverageValue(index, strengths);
    const QString time = AverageValue(index, times);
    strengths[index] = strength;
    times[index] = time;
    Log::Info(Format("DecreaseLevelStrength (new): level={0}, strength={1}, time={2}", index, strength, time),
              Prefix);
    _tables = {strengths.join(','), times.join(',')};
    return Logged();
}

const EngineLevels::Tables& EngineLevels::ResetLevels() {
    Log::Info("Resetting levels to defaults", Prefix);
    _tables = {_config.GetEngineLevelStrength(), _config.GetEngineLevelBaseTimes()};
    return Logged();
}

const EngineLevels::Tables& EngineLevels::Logged() const {
    Log::Info(Format("Levels: {0}", _tables.Strength), Prefix);
    Log::Info(Format("Times: {0}", _tables.Times), Prefix);
    return _tables;
}

} // namespace Chess::Game
