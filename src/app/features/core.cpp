/*
 * Adds the start-up steps of the basic services: console output, the main thread's dispatcher,
 * connection check, remote configuration, data collection, storage migration and avatars. It
 * registers no service itself. The steps hold the services by reference, so these must outlive
 * them.
 */
#include "app/features/features.h"

#include "core/analytics/user_activity.h"
#include "core/avatars/avatar_provider.h"
#include "core/config/firebase_connection.h"
#include "core/config/game_remote_config.h"
#include "core/log/system_console_redirector.h"
#include "core/modules/main_thread_dispatcher_module.h"
#include "core/player/storage_migrator.h"
#include "platform/analytics.h"
#include "platform/crash_reporter.h"

namespace Chess {

void WireCore(Services& services, StartUpSteps& steps) {
    steps.Add(StartUpStep::Window, [&] { services.Get<SystemConsoleRedirector>().Redirect(); });
    // The game's clock lives for the run and drives every frame, so queued work runs on it.
    steps.Add(StartUpStep::Window,
              [&] { services.Get<MainThreadDispatcherModule>().Init(&services.Get<Clock>()); });
    // The task is returned rather than dropped, so start-up can wait for it and see it fail.
    steps.Add(StartUpStep::CheckConnection,
              [&] { return services.Get<FirebaseConnection>().CheckConnectionAsync(); });
    // Passing the token on lets a stopped start-up cancel the loading.
    steps.Add(StartUpStep::LoadRemoteConfig, [&](std::stop_token token) {
        return services.Get<GameRemoteConfig>().LoadRemoteConfigAsync(token);
    });
    // Crash reports and analytics are switched on together, in one step.
    steps.Add(StartUpStep::EnableCollectingData, [&] {
        services.Get<CrashReporter>().SetCollectionEnabled(true);
        services.Get<Analytics>().SetCollectionEnabled(true);
    });
    steps.Add(StartUpStep::LogStartApplication, [&] { services.Get<UserActivity>().LogStartApplication(); });
    steps.Add(StartUpStep::MigrateStorage, [&] { services.Get<StorageMigrator>().Migrate(); });
    steps.Add(StartUpStep::Catalogues, [&] { return services.Get<AvatarProvider>().InitializeAsync(); });
}

} // namespace Chess
