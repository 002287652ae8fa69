#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace Chess {

using Preference = std::variant<int, float, QString>;

/// The device's key-value store. Every change is kept at once, and raises if it can't be.
/// Features use `StorageEntry` instead, except for keys that are made up at run time.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<Preference> Find(const QString& key) const = 0;
    virtual void Set(const QString& key, Preference value) = 0;
    virtual void DeleteKey(const QString& key) = 0;
    virtual void DeleteAll() = 0;
    /// Keeps the changes that the action makes as one: a kill leaves all of them or none. If they can't be
    /// kept, or the action raises, none of them is made and the failure is raised.
    virtual void WriteTogether(const std::function<void()>& changes) = 0;
    /// Why the values of earlier runs were lost; empty if they weren't.
    virtual QString LoadError() const = 0;
    /// Called after a batch of `WriteTogether` was undone, before its failure is raised.
    virtual void OnRolledBack(std::function<void()> listener) = 0;

    bool HasKey(const QString& key) const { return Find(key).has_value(); }

    /// These answer the fallback for an absent key, and for a value of another kind.
    int GetInt(const QString& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const QString& key, float fallback = 0) const { return Get(key, fallback); }
    QString GetString(const QString& key, const QString& fallback = {}) const { return Get(key, fallback); }

private:
    template <class T>
    T Get(const QString& key, const T& fallback) const {
        const auto value = Find(key);
        return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
    }
};

} // namespace Chess
