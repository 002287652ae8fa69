#pragma once

#include "core/texts/localization_manager.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess {

struct TournamentTimeIsUpPopupViewState {
    QString TitleText;
    QString DescriptionText;
    QString OkButtonText;

    VIEW_FIELDS(TitleText, DescriptionText, OkButtonText)
};

/// Says that the player missed the next game of the blitz tournament.
class TournamentTimeIsUpPopupViewModel : public ViewModel<TournamentTimeIsUpPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "TournamentTimeIsUpPopupView";

    struct Request {
        /// Runs when the player closes the popup, before it hides.
        std::function<void()> OnClose;
    };

    TournamentTimeIsUpPopupViewModel(UIManager& ui, LocalizationManager& texts) : _ui(ui), _texts(texts) {}

    Q_INVOKABLE void RequestClose();

private:
    TournamentTimeIsUpPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _request = {}; }

    UIManager& _ui;
    LocalizationManager& _texts;
    Request _request;
};

struct TournamentExitPopupViewState {
    QString TitleText;
    QString DescriptionText;
    QString QuitText;
    QString KeepPlayingText;

    VIEW_FIELDS(TitleText, DescriptionText, QuitText, KeepPlayingText)
};

/// Asks whether to leave the blitz tournament.
class TournamentExitPopupViewModel : public ViewModel<TournamentExitPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "TournamentExitPopupView";

    struct Request {
        /// The popup stays open: quitting changes the screen.
        std::function<void()> OnQuitRequested;
    };

    TournamentExitPopupViewModel(UIManager& ui, LocalizationManager& texts) : _ui(ui), _texts(texts) {}

    Q_INVOKABLE void RequestQuit();
    Q_INVOKABLE void RequestClose() { _ui.ClosePopup(Tag); }

private:
    TournamentExitPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _request = {}; }

    UIManager& _ui;
    LocalizationManager& _texts;
    Request _request;
};

} // namespace Chess
