#include "app/splash/splash_view_model.h"

#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "platform/application_events.h"
#include "ui/framework/home/home_context.h"

namespace Chess {

SplashViewModel::SplashViewModel(StartUpSteps& steps, HomeContext& home, LocalizationManager& texts,
                                 ApplicationEvents& application, Clock& clock)
    : _steps(steps), _home(home), _texts(texts), _application(application), _clock(clock) {}

void SplashViewModel::RequestQuit() {
    emit _application.QuitRequested();
}

SplashViewState SplashViewModel::InitState(const HandOver&) {
    return {.LoadingText = _texts.Localize("loading") + "..."};
}

void SplashViewModel::Init(const HandOver&) {
    Forget(StartApplicationFlow());
}

Task<> SplashViewModel::StartApplicationFlow() {
    using Step = StartUpStep;
    co_await _steps.Run(Step::Consent, Step::MigrateStorage, Lifetime());
    NextLoadingStep();
    co_await _steps.Run(Step::Products, Step::Products, Lifetime());
    NextLoadingStep();
    co_await _steps.Run(Step::Catalogues, Step::RegisterClearables, Lifetime());
    NextLoadingStep();
    co_await _steps.Run(Step::ConnectStore, Step::Advertisement, Lifetime());
    NextLoadingStep();
    co_await _steps.Run(Step::FirstTutorialStatus, Step::RateApp, Lifetime());
    co_await GiveAppOpenAdAChance();
    NextLoadingStep();
    co_await _steps.Run(Step::ShowAppOpenAd, Step::FriendInvitation, Lifetime());
    OpenProperScreen();
}

Task<> SplashViewModel::GiveAppOpenAdAChance() {
    try {
        // Not this screen's lifetime: the load goes on after the splash.
        co_await _clock.WithTimeout(
            _steps.Run(StartUpStep::LoadAppOpenAd, StartUpStep::LoadAppOpenAd, _steps.Lifetime()),
            LoadAppOpenAdTimeout);
    } catch (const TimeoutException&) {
        Log::Info("Going on without the app-open ad", this);
    }
}

void SplashViewModel::NextLoadingStep() {
    Update([](auto& state) { ++state.LoadingSliderValue; });
}

void SplashViewModel::OpenProperScreen() {
    if (_steps.WasOpenedByInvitation) {
        _home.OpenFriendsHomeScreen();
    } else {
        _home.OpenMenuHomeScreen();
    }
}

} // namespace Chess
