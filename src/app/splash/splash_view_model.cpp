#include "app/splash/splash_view_model.h"

#include "core/texts/localization_manager.h"
#include "platform/application_events.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/navigation/chess_screen.h"
#include "ui/framework/window/view_opener.h"

namespace Chess {

SplashViewModel::SplashViewModel(StartUpSteps& steps, HomeContext& home, HomeRegistry& homeParts,
                                 ViewOpener& views, LocalizationManager& texts,
                                 ApplicationEvents& application, Clock& clock)
    : _steps(steps), _home(home), _homeParts(homeParts), _views(views), _texts(texts),
      _application(application), _clock(clock) {}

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
    // The consent form, if one shows, is made as its step begins; the home screen is read while it is up.
    Task<> consent = _steps.Run(Step::Consent, Step::MigrateStorage, Lifetime());
    PrepareHomeScreen();
    co_await std::move(consent);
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
        // Start-up goes on without it, silently.
    }
}

// Read in the background while the consent form is up and the rest of start-up runs, so that the home screen
// and its tabs are made at once. Not before the form is made: a view made meanwhile would wait for the
// reading.
void SplashViewModel::PrepareHomeScreen() {
    _views.Prepare(ChessScreen::Home.Name);
    for (const auto& [tab, entry] : _homeParts.Tabs) {
        _views.Prepare(entry.View);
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
