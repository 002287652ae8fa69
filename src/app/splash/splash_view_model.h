/*
 * Walks through start-up in ranges of steps, awaiting each range before the next and raising the
 * slider by one in between. Init starts this as a coroutine it doesn't wait for, so the view shows
 * the loading text meanwhile. At the end, WasOpenedByInvitation, set by the last step, picks the
 * friends or the menu home screen.
 */
#pragma once

#include "app/start_up/start_up_steps.h"
#include "runtime/clock.h"
#include "ui/framework/view/view_model.h"

namespace Chess {

class ApplicationEvents;
class HomeContext;
class HomeRegistry;
class LocalizationManager;
class ViewOpener;

struct SplashViewState {
    // Equals the number of NextLoadingStep calls in StartApplicationFlow, so change both together.
    static constexpr int MaxLoadingSteps = 5;

    QString LoadingText;
    float LoadingSliderValue = 0;

    VIEW_FIELDS(LoadingText, LoadingSliderValue, MaxLoadingSteps)
};

/// Runs the second half of start-up behind a progress bar, and opens the home screen.
class SplashViewModel : public ViewModel<SplashViewState> {
    Q_OBJECT

public:
    static constexpr Duration LoadAppOpenAdTimeout = 5s;

    SplashViewModel(StartUpSteps& steps, HomeContext& home, HomeRegistry& homeParts, ViewOpener& views,
                    LocalizationManager& texts, ApplicationEvents& application, Clock& clock);

    Q_INVOKABLE void RequestQuit();

private:
    SplashViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;

    Task<> StartApplicationFlow();
    Task<> GiveAppOpenAdAChance();
    void PrepareHomeScreen();
    void NextLoadingStep();
    void OpenProperScreen();

    StartUpSteps& _steps;
    HomeContext& _home;
    HomeRegistry& _homeParts;
    ViewOpener& _views;
    LocalizationManager& _texts;
    ApplicationEvents& _application;
    Clock& _clock;
};

} // namespace Chess
