/*
 * Picks the language and looks up texts, first in its table and then in the English one. The
 * constructor loads the English table, lets GetCurrentSystemLanguage settle the choice, and hands
 * that to Load. SetCurrentLanguage stores a new choice and goes through Load too, which swaps the
 * table and emits the signal only if the language code differs from the current one.
 */
#include "core/texts/localization_manager.h"

#include "core/json/loading_model_helper.h"
#include "core/log/log.h"
#include "core/player/storages.h"
#include "platform/device.h"

namespace Chess {
namespace {

struct SupportedLanguage {
    QLocale::Language Language;
    const char* Code;
};

constexpr SupportedLanguage Languages[] = {
    {QLocale::Polish, "pl"},          {QLocale::English, "en"},    {QLocale::Portuguese, "pt_PT"},
    {QLocale::Russian, "ru"},         {QLocale::Spanish, "es_ES"}, {QLocale::German, "de"},
    {QLocale::French, "fr"},          {QLocale::Italian, "it"},    {QLocale::Turkish, "tr"},
    {QLocale::NorwegianBokmal, "no"}, {QLocale::Dutch, "nl"},
};
constexpr const char* English = "en";
constexpr const char* NotChosen = "NONE";

constexpr std::array MonthKeys{"january", "february", "march",     "april",   "may",      "june",
                               "july",    "august",   "september", "october", "november", "december"};

// A table that can't be read comes back empty, so a broken translation falls through to English
// key by key instead of stopping the program.
TextTable LoadTable(const QString& code) {
    try {
        return ParseTextTable(ReadResource("LocalizationData/" + code + ".json").value());
    } catch (const std::exception&) {
        Log::Error(Format("Localization was not loaded properly for language: {0}", code));
        return {};
    }
}

} // namespace

LocalizationManager::LocalizationManager(PrefsStorage& prefs, Device& device)
    : _prefs(prefs), _device(device) {
    Log::Info("Loading default, system based language");
    // This must come before Load, which copies the fallback table when the language is English.
    _fallbackData = LoadTable(English);
    Load(GetCurrentSystemLanguage());
}

QString LocalizationManager::LocalizeWith(const QString& key, const QStringList& arguments) const {
    // A blank key returns before the lookup, so it is neither logged nor counted as missing.
    if (key.trimmed().isEmpty()) {
        return {};
    }
    const QString text = GetLocalizedText(key);
    return arguments.isEmpty() ? text : FillPlaceholders(text, arguments);
}

QString LocalizationManager::GetLocalizedText(const QString& key) const {
    // ParseTextTable keeps names as the files spell them, so only lower-case names in the files
    // can be found.
    const QString lowerKey = key.toLower();
    for (const TextTable* table : {&_localizedData, &_fallbackData}) {
        if (const auto text = table->constFind(lowerKey); text != table->cend()) {
            return *text;
        }
    }
    Log::Error([&] { return Format("<color=red>Localized value not found for key {0} </color>", lowerKey); });
    // Every failed lookup is logged, but a key joins the list only once.
    if (!_missingKeys.contains(lowerKey)) {
        _missingKeys << lowerKey;
    }
    return '>' + lowerKey + '<';
}

QString LocalizationManager::LocalizedMonthName(UtcTime time) const {
    const std::chrono::year_month_day date(floor<std::chrono::days>(time));
    // Months count from 1 and the array from 0, so December, 12, reads index 11.
    return GetLocalizedText(MonthKeys[static_cast<unsigned>(date.month()) - 1]);
}

bool LocalizationManager::HasText(const QString& key) const {
    return _localizedData.contains(key.toLower()) || _fallbackData.contains(key.toLower());
}

std::vector<QLocale::Language> LocalizationManager::GetAvailableLanguages() {
    std::vector<QLocale::Language> languages;
    std::ranges::transform(Languages, std::back_inserter(languages), &SupportedLanguage::Language);
    return languages;
}

QString LocalizationManager::CodeOf(QLocale::Language language) {
    // Both forms of Norwegian share the table "no". Without this step a device set to Nynorsk
    // would get English.
    if (language == QLocale::NorwegianNynorsk) {
        language = QLocale::NorwegianBokmal;
    }
    const auto* found = std::ranges::find(Languages, language, &SupportedLanguage::Language);
    return found == std::end(Languages) ? QString() : found->Code;
}

QLocale::Language LocalizationManager::GetCurrentSystemLanguage() {
    // The first call replaces the "NONE" mark with the device's language, or English if that isn't
    // supported. From then on the stored code decides, even if the device's language changes.
    if (_prefs.PreferredLanguage.Value() == NotChosen) {
        const QString code = CodeOf(_device.Language());
        _prefs.PreferredLanguage.Set(code.isEmpty() ? English : code);
    }
    for (const auto& [language, code] : Languages) {
        if (_prefs.PreferredLanguage.Value() == code) {
            return language;
        }
    }
    // Reached when the stored code is in no row of `Languages`. The result may then be an
    // unsupported language, which Load turns into English.
    return _device.Language();
}

void LocalizationManager::SetCurrentLanguage(QLocale::Language language) {
    if (const QString code = CodeOf(language); !code.isEmpty()) {
        _prefs.PreferredLanguage.Set(code);
        Load(language);
    }
}

void LocalizationManager::Load(QLocale::Language language) {
    QString code = CodeOf(language);
    if (code.isEmpty()) {
        Log::Warning("Unsupported language, setting english");
        code = English;
    }
    // The code starts out empty, so the first Load always fills the table. It is replaced before
    // the signal, so listeners already get texts in the new language.
    if (std::exchange(_currLanguage, code) != code) {
        _localizedData = code == English ? _fallbackData : LoadTable(code);
        emit LanguageChanged();
    }
}

} // namespace Chess
