#pragma once

#include "core/texts/text_table.h"
#include "runtime/clock.h"
#include "runtime/format.h"

#include <QLocale>

namespace Chess {

class Device;
struct PrefsStorage;

/// Every text the player reads, by key, from resources/LocalizationData/CODE.json.
/// The language is the player's choice, else the device's, else English, which also fills any gaps.
class LocalizationManager : public QObject {
    Q_OBJECT

public:
    LocalizationManager(PrefsStorage& prefs, Device& device);

    /// The text with the arguments in place of {0}, {1}... Empty for a blank key.
    template <class... Arguments>
    QString Localize(const QString& key, const Arguments&... arguments) const {
        return LocalizeWith(key, {Format("{}", arguments)...});
    }
    QString LocalizeWith(const QString& key, const QStringList& arguments) const;
    /// Keys ignore case. One that no table has is logged, and shows as ">key<".
    QString GetLocalizedText(const QString& key) const;
    QString LocalizedMonthName(UtcTime time) const;
    bool HasText(const QString& key) const;

    /// The keys that were asked for in vain; tests fail on any.
    const QStringList& MissingKeys() const { return _missingKeys; }

    static std::vector<QLocale::Language> GetAvailableLanguages();
    /// The name of a language's table; empty if it isn't supported.
    static QString CodeOf(QLocale::Language language);
    /// The language to show as selected.
    QLocale::Language GetCurrentSystemLanguage();
    /// An unsupported language is ignored.
    void SetCurrentLanguage(QLocale::Language language);

signals:
    void LanguageChanged();

private:
    void Load(QLocale::Language language);

    PrefsStorage& _prefs;
    Device& _device;
    TextTable _localizedData;
    TextTable _fallbackData;
    QString _currLanguage;
    mutable QStringList _missingKeys;
};

} // namespace Chess
