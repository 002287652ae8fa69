/*
 * Registers the UI kit with the splash and alert views, and shows the alert panel as part of the
 * Window step.
 */
#include "app/features/features.h"

#include "app/alert/alert_view_model.h"
#include "app/splash/splash_view_model.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/module.h"

namespace Chess {

void WireScreens(Services& services, StartUpSteps& steps) {
    RegisterUiKit(services);
    AddView<SplashViewModel>(services);
    AddView<AlertViewModel>(services);
    steps.Add(StartUpStep::Window, [&] { services.Get<UIManager>().ShowPanel("AlertView"); });
}

} // namespace Chess
