/*
 * Fills the service container with the desktop implementations of the platform interfaces. The
 * data folder goes in first as an existing object, since the file-backed services take it in their
 * constructors.
 */
#include "platform/module.h"

#include "platform/application_events.h"
#include "platform/application_info.h"
#include "platform/desktop/clipboard_share_sheet.h"
#include "platform/desktop/desktop_audio_output.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_preference_store.h"
#include "platform/desktop/file_reports.h"
#include "platform/desktop/offline_services.h"
#include "platform/desktop/window_alert_dialog.h"

namespace Chess {
namespace {

// Registers the class under its interface alone, with a factory that makes the concrete object.
template <class Interface, class Implementation>
void Implement(Services& services) {
    services.Add<Interface>([](Services& all) { return all.Make<Implementation>(); });
}

} // namespace

void RegisterDesktopPlatform(Services& services, DataFolder& folder, const QUrl& launchLink) {
    services.AddExisting(folder);
    services.Add<ApplicationInfo>(
        [](Services&) { return std::make_unique<ApplicationInfo>(ApplicationInfo::OfThisBuild()); });
    services.Add<ApplicationEvents>();
    // Registered under its own type and then bound to the interface, because the properties that a
    // window draws from are declared on the concrete class.
    services.Add<WindowAlertDialog>();
    services.Bind<AlertDialog, WindowAlertDialog>();
    Implement<PreferenceStore, FilePreferenceStore>(services);
    Implement<CrashReporter, FileCrashReporter>(services);
    Implement<Analytics, FileAnalytics>(services);
    Implement<Device, DesktopDevice>(services);
    Implement<ShareSheet, ClipboardShareSheet>(services);
    Implement<AudioOutput, DesktopAudioOutput>(services);
    Implement<RemoteConfigSource, OfflineRemoteConfigSource>(services);
    Implement<Identity, OfflineIdentity>(services);
    Implement<PushMessaging, OfflinePushMessaging>(services);
    // The link is captured by value, so the factory doesn't depend on the caller's QUrl still
    // being there.
    services.Add<DynamicLinks>(
        [launchLink](Services&) { return std::make_unique<OfflineDynamicLinks>(launchLink); });
}

} // namespace Chess
