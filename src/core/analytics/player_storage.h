#pragma once

#include "platform/preference_store.h"

namespace Chess {

/// How much the player's ads have earned, and which thresholds of that were reported.
class PlayerStorage {
public:
    explicit PlayerStorage(PreferenceStore& preferences) : _preferences(preferences) {}

    /// In millionths of the currency's unit.
    double CollectedPlayerMicrons() const { return _preferences.GetString(MicronsKey, "0").toDouble(); }
    void SetCollectedPlayerMicrons(double microns) {
        _preferences.Set(MicronsKey, QString::number(microns, 'g', 17));
    }

    bool IsReportedAdValueThreshold(int cents) const { return _preferences.GetInt(ThresholdKey(cents)) > 0; }
    void SetReportedAdValueThreshold(int cents) { _preferences.Set(ThresholdKey(cents), 1); }

private:
    static constexpr const char* MicronsKey = "key_microns_collected_string";

    static QString ThresholdKey(int cents) { return "key_microns_reported_value_" + QString::number(cents); }

    PreferenceStore& _preferences;
};

} // namespace Chess
