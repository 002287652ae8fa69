/*
 * Declares one view model for two pages, with `SupportContentActive` choosing the one on show.
 * Requests from the view change the page, the language and the switches; the private methods do
 * the storing and bring the state up to date. The language is not part of the state: it is read
 * from the localization manager and set there.
 */
#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
struct ApplicationInfo;
class Device;
class HomeContext;
class LocalizationManager;
struct PrefsStorage;
class UIManager;
// A declaration is enough, since this header only takes a reference to an entry.
template <class T>
class StorageEntry;
} // namespace Chess

namespace Chess::Accounts {
class Account;
}

namespace Chess::Home {

// Mirrors four stored preferences. A new switch needs a field here, a line in `StoredSwitches` and
// a request that passes its entry to `Switch`.
struct GameplaySettingsState {
    bool MovesHighlightEnabled = false;
    bool AvailablePieceHighlightEnabled = false;
    bool SoundEnabled = false;
    bool VibrationEnabled = false;

    VIEW_FIELDS(MovesHighlightEnabled, AvailablePieceHighlightEnabled, SoundEnabled, VibrationEnabled)
};

struct SettingsViewState {
    /// The support page is shown in place of the settings.
    bool SupportContentActive = false;
    QString ApplicationVersion;
    /// For the player to quote to support; empty while there is no account.
    QString PlayerId;
    // Field and type share a name, so the type needs its namespace in front to keep the two apart
    // inside the struct.
    Home::GameplaySettingsState GameplaySettingsState;

    VIEW_FIELDS(SupportContentActive, ApplicationVersion, PlayerId, GameplaySettingsState)
};

/// The settings screen: its two pages, the language and the switches. It hides the currency panel.
class SettingsViewModel : public ViewModel<SettingsViewState> {
    Q_OBJECT

public:
    SettingsViewModel(HomeContext& context, PrefsStorage& prefs, LocalizationManager& texts,
                      Accounts::Account& account, UIManager& ui, Device& device, ApplicationInfo& application)
        : _context(context), _prefs(prefs), _texts(texts), _account(account), _ui(ui), _device(device),
          _application(application) {}

    Q_INVOKABLE void RequestBack();
    Q_INVOKABLE void RequestSettingsContent() { ShowSupport(false); }
    Q_INVOKABLE void RequestSupportContent() { ShowSupport(true); }

    // A step past either end of the list of languages goes on at the other end.
    Q_INVOKABLE void RequestNextLanguage() { StepLanguage(1); }
    Q_INVOKABLE void RequestPreviousLanguage() { StepLanguage(-1); }

    Q_INVOKABLE void RequestMoveHighlightChange(bool isOn);
    Q_INVOKABLE void RequestAvailablePieceHighlightsChange(bool isOn);
    Q_INVOKABLE void RequestSoundChange(bool isOn);
    Q_INVOKABLE void RequestVibrationsChange(bool isOn);

private:
    SettingsViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override;

    GameplaySettingsState StoredSwitches() const;
    QString PlayerId() const;
    void Refresh();
    // `setting` must be one of the entries that `StoredSwitches` reads, or the refresh afterwards
    // would not show the change.
    void Switch(StorageEntry<bool>& setting, bool isOn);
    void ShowSupport(bool isShown);
    void StepLanguage(int step);
    void ReloadSettings();

    HomeContext& _context;
    PrefsStorage& _prefs;
    LocalizationManager& _texts;
    Accounts::Account& _account;
    UIManager& _ui;
    Device& _device;
    // Const, as it is only read, for the version text.
    const ApplicationInfo& _application;
};

} // namespace Chess::Home
