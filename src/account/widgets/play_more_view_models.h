#pragma once

#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class GameRemoteConfig;
class LocalizationManager;
} // namespace Chess

namespace Chess::Accounts {

class Stats;

/// A popup that says how many online games are still to be played before something opens.
struct PlayMoreViewState {
    QString TitleText;
    QString DescriptionText;
    QString PlayText;
    QString ProgressText;
    /// From 0 to 1.
    double ProgressValue = 0;

    VIEW_FIELDS(TitleText, DescriptionText, PlayText, ProgressText, ProgressValue)
};

/// The games that open the Elo ranking.
class EloRankingAvailabilityViewModel : public ViewModel<PlayMoreViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "EloRankingAvailabilityView";

    EloRankingAvailabilityViewModel(UIManager& ui, LocalizationManager& texts, Stats& stats)
        : _ui(ui), _texts(texts), _stats(stats) {}

    Q_INVOKABLE void RequestClose() { _ui.ClosePopup(Tag); }

private:
    PlayMoreViewState InitState(const HandOver&) override;

    UIManager& _ui;
    LocalizationManager& _texts;
    Stats& _stats;
};

/// The games that open the arena.
class ArenaOnboardingPopupViewModel : public ViewModel<PlayMoreViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ArenaOnboardingPopupView";

    struct Request {
        /// Opens the rooms of quick games; the change of screen closes the popup.
        std::function<void()> OnPlayOnline;
    };

    ArenaOnboardingPopupViewModel(UIManager& ui, LocalizationManager& texts, Stats& stats,
                                  GameRemoteConfig& remoteConfig)
        : _ui(ui), _texts(texts), _stats(stats), _remoteConfig(remoteConfig) {}

    Q_INVOKABLE void RequestPlayOnline();
    Q_INVOKABLE void RequestClose() { _ui.ClosePopup(Tag); }

private:
    PlayMoreViewState InitState(const HandOver& data) override;
    void Clear() override { _request = {}; }

    UIManager& _ui;
    LocalizationManager& _texts;
    Stats& _stats;
    GameRemoteConfig& _remoteConfig;
    Request _request;
};

} // namespace Chess::Accounts
