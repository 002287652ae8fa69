/*
 * Adds the core's types to the service container: logging and timing, configuration, stored player
 * data, analytics, texts and audio, then what is built on the player's data. Several of them do
 * their work merely by existing, because their constructors hook them up, while others wait for a
 * call after they are created.
 */
#include "core/module.h"

#include "core/analytics/player_storage.h"
#include "core/analytics/user_activity.h"
#include "core/audio/game_event_audio_controller_listener.h"
#include "core/avatars/avatar_provider.h"
#include "core/config/api_compatibility_verifier.h"
#include "core/config/debug_mode.h"
#include "core/config/firebase_connection.h"
#include "core/config/game_remote_config.h"
#include "core/countries/countries.h"
#include "core/levels/cpu_levels.h"
#include "core/links/share_notice.h"
#include "core/log/crashlytics_exceptions.h"
#include "core/log/system_console_redirector.h"
#include "core/modules/main_thread_dispatcher_module.h"
#include "core/player/profile_stats.h"
#include "core/player/storage_migrator.h"
#include "core/player/storages.h"
#include "core/rooms/online_game_preferences.h"
#include "core/tasks/async_task_utils.h"
#include "core/texts/localization_manager.h"
#include "platform/crash_reporter.h"
#include "runtime/random.h"

namespace Chess {

void RegisterCore(Services& services, AppConfig config) {
    // The scope enters itself in the log's list of reporters when it is constructed, so
    // breadcrumbs and exceptions logged before that don't reach its reporter.
    services.Add<Log::ReporterScope>();
    services.Add<CrashlyticsExceptions>();
    // Creating it leaves std::cout as it is; output is diverted only once Redirect is called.
    services.Add<SystemConsoleRedirector>();
    services.Add<Clock>();
    services.Add<Random>();
    services.Add<AsyncTaskUtils>();
    services.Add<MainThreadDispatcherModule>();

    // The lambda keeps its own copy of the config, so it can still run after RegisterCore has
    // returned. Each run makes a new AppConfig from that copy.
    services.Add<AppConfig>([config](Services&) { return std::make_unique<AppConfig>(config); });
    services.Add<FirebaseConnection>();
    services.Add<GameRemoteConfig>();
    services.Add<ApiCompatibilityVerifier>();

    services.Add<DebugMode>();
    services.Add<Storage>();
    services.Add<AccountStorage>();
    services.Add<PrefsStorage>();
    services.Add<PurchaseStorage>();
    services.Add<StatsStorage>();
    services.Add<SegmentationStorage>();
    services.Add<StorageMigrator>();

    services.Add<PlayerStorage>();
    services.Add<FirebaseLogger>();
    services.Add<UserActivity>();

    services.Add<LocalizationManager>();
    // It has no methods to call: its constructor subscribes to the share sheet, so the notice
    // appears only if the service has been created.
    services.Add<ShareNotice>();
    services.Add<AudioController>();
    services.Add<GameEventAudioControllerListener>();

    services.Add<AvatarUnlockData>();
    services.Add<AvatarProvider>();
    services.Add<CountryFlags>();
    // This and ProfileStats hold plain references to StatsStorage, which must outlive them both.
    services.Add<CpuLockPanelPreferences>();
    services.Add<ProfileStats>();
    services.Add<OnlineGamePreferences>();
    services.Add<OnlineRoomsPreferences>();
}

} // namespace Chess
