#include "core/module.h"

#include "core/config/firebase_connection.h"
#include "core/config/game_remote_config.h"
#include "core/player/storages.h"
#include "core/tasks/async_task_utils.h"
#include "core/texts/localization_manager.h"
#include "platform/crash_reporter.h"
#include "runtime/random.h"

namespace Chess {

void RegisterCore(Services& services, AppConfig config) {
    services.Add<Log::ReporterScope>();
    services.Add<Clock>();
    services.Add<Random>();
    services.Add<AsyncTaskUtils>();

    services.Add<AppConfig>([config](Services&) { return std::make_unique<AppConfig>(config); });
    services.Add<FirebaseConnection>();
    services.Add<GameRemoteConfig>();

    services.Add<Storage>();
    services.Add<AccountStorage>();
    services.Add<PrefsStorage>();
    services.Add<PurchaseStorage>();
    services.Add<StatsStorage>();
    services.Add<SegmentationStorage>();

    services.Add<LocalizationManager>();
}

} // namespace Chess
