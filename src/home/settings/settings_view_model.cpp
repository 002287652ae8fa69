/*
 * Shows the stored preferences and lets the player change them, with the store as the one source
 * of truth. A switch request writes its entry and then rebuilds the state from what is stored; an
 * import or a replaced store ends in the same `Refresh`. The currency panel is closed in `Init`
 * and put back in `Clear`, so a change to one needs the same change to the other.
 */
#include "home/settings/settings_view_model.h"

#include "account/signed_in/account.h"
#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "platform/application_info.h"
#include "platform/device.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Home {

SettingsViewState SettingsViewModel::InitState(const HandOver&) {
    // Version 1.2.0 with build 45 reads "v 1.2.0(45)".
    return {
        .ApplicationVersion = Format("v {}({})", _application.Version, _application.BuildNumber),
        .PlayerId = PlayerId(),
        .GameplaySettingsState = StoredSwitches(),
    };
}

void SettingsViewModel::Init(const HandOver&) {
    _ui.ClosePanel(Shop::CurrencyPanelViewModel::Tag);
    // An import also sets the language again, which `Refresh` alone would not do.
    Observe(_account, &Accounts::Account::OnAccountImported, [this] { ReloadSettings(); });
    // Deleting the account puts the switches back too.
    Observe(_prefs.Store, &Storage::Replaced, [this] { Refresh(); });
}

void SettingsViewModel::Clear() {
    _ui.ShowPanel(Shop::CurrencyPanelViewModel::Tag);
}

void SettingsViewModel::RequestBack() {
    if (_account.IsMarkedDeleted()) {
        // The screens in the history were the deleted account's.
        _context.OpenMenuHomeScreen();
    } else {
        Forget(_context.Back());
    }
}

void SettingsViewModel::ShowSupport(bool isShown) {
    Update([&](auto& state) {
        state.SupportContentActive = isShown;
        state.PlayerId = PlayerId();
    });
}

void SettingsViewModel::StepLanguage(int step) {
    const auto languages = LocalizationManager::GetAvailableLanguages();
    const auto count = std::ssize(languages);
    const auto index = std::ranges::find(languages, _texts.GetCurrentSystemLanguage()) - languages.begin();
    // Adding `count` keeps the sum from falling below zero, where `%` would give a negative index:
    // with 5 languages, a step back from index 0 gives (0 - 1 + 5) % 5 = 4, the last one. The list
    // must not be empty, as its size is the divisor.
    _texts.SetCurrentLanguage(languages[(index + step + count) % count]);
}

void SettingsViewModel::ReloadSettings() {
    _texts.SetCurrentLanguage(_texts.GetCurrentSystemLanguage());
    Refresh();
}

void SettingsViewModel::RequestMoveHighlightChange(bool isOn) {
    Switch(_prefs.MoveHighlightsEnabled, isOn);
}

void SettingsViewModel::RequestAvailablePieceHighlightsChange(bool isOn) {
    Switch(_prefs.PieceHighlightsEnabled, isOn);
}

void SettingsViewModel::RequestSoundChange(bool isOn) {
    Switch(_prefs.AudioOn, isOn);
}

void SettingsViewModel::RequestVibrationsChange(bool isOn) {
    Switch(_prefs.VibrationEnabled, isOn);
    // Turning the switch on lets the player feel one vibration at once; turning it off gives none.
    if (isOn) {
        _device.Vibrate();
    }
}

void SettingsViewModel::Switch(StorageEntry<bool>& setting, bool isOn) {
    setting.Set(isOn);
    Refresh();
}

void SettingsViewModel::Refresh() {
    Update([this](auto& state) {
        // Read again along with the switches, since `Refresh` also runs after an import or a
        // deletion, when the ID may be another one or empty.
        state.PlayerId = PlayerId();
        state.GameplaySettingsState = StoredSwitches();
    });
}

QString SettingsViewModel::PlayerId() const {
    return _account.IsMarkedDeleted() ? QString() : _account.Fruid();
}

GameplaySettingsState SettingsViewModel::StoredSwitches() const {
    return {
        .MovesHighlightEnabled = _prefs.MoveHighlightsEnabled.Value(),
        .AvailablePieceHighlightEnabled = _prefs.PieceHighlightsEnabled.Value(),
        .SoundEnabled = _prefs.AudioOn.Value(),
        .VibrationEnabled = _prefs.VibrationEnabled.Value(),
    };
}

} // namespace Chess::Home
