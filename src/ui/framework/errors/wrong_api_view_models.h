/*
 * Shares one update prompt between two ways of showing it. The base class holds the state and the
 * handling of both buttons, which meet in `Answer`. The subclasses add only a tag and the manager
 * that closes them, reached through the private virtual `Dismiss` as the last step of an answer.
 */
#pragma once

#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess {

struct AppConfig;
class Device;
class HomeContext;

struct WrongApiDialogViewState {
    // The texts are kept as keys, not translated here, since this view model has no
    // `LocalizationManager`.
    QString TitleKey = "update_title";
    QString DescriptionKey = "update_desc";
    QString LaterButtonKey = "later";
    QString DownloadButtonKey = "download_button";
    // The first answer clears this and nothing here sets it again, so one state takes one answer.
    bool ButtonsInteractable = true;

    VIEW_FIELDS(TitleKey, DescriptionKey, LaterButtonKey, DownloadButtonKey, ButtonsInteractable)
};

/// Tells the player that the servers no longer accept this version. Either answer leads home.
class WrongApiViewModel : public ViewModel<WrongApiDialogViewState> {
    Q_OBJECT

public:
    WrongApiViewModel(HomeContext& home, Device& device, AppConfig& config);

    Q_INVOKABLE void OnDownloadClicked() { Answer(true); }
    Q_INVOKABLE void OnLaterClicked() { Answer(false); }
    QUrl GetProperAppLink() const;

private:
    WrongApiDialogViewState InitState(const HandOver&) override { return {}; }
    void Answer(bool wantsDownload);
    virtual void Dismiss() = 0;

    HomeContext& _home;
    Device& _device;
    const AppConfig& _config;
};

/// As a dialog, for screens that attach it themselves.
class WrongApiDialogViewModel : public WrongApiViewModel {
public:
    static constexpr auto Tag = "WrongApiDialog";

    WrongApiDialogViewModel(DialogManager& dialogs, HomeContext& home, Device& device, AppConfig& config)
        : WrongApiViewModel(home, device, config), _dialogs(dialogs) {}

private:
    void Dismiss() override { _dialogs.Dismiss(Tag); }

    DialogManager& _dialogs;
};

/// As a panel over everything, for `OnlineApiErrorHandler`.
class WrongApiPopupViewModel : public WrongApiViewModel {
public:
    // `OnlineApiErrorHandler` opens the panel by this tag and `Dismiss` closes it by the same one.
    static constexpr auto Tag = "WrongApiPopup";

    WrongApiPopupViewModel(UIManager& ui, HomeContext& home, Device& device, AppConfig& config)
        : WrongApiViewModel(home, device, config), _ui(ui) {}

private:
    void Dismiss() override { _ui.ClosePanel(Tag); }

    UIManager& _ui;
};

} // namespace Chess
