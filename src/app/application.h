#pragma once

#include "app/chosen_backend.h"
#include "app/options.h"
#include "platform/data_folder.h"
#include "runtime/clock.h"
#include "runtime/services.h"

namespace Chess {

class GameWindow;

/// The running game: its data folder, its services and its window.
class Application : public LifetimeOwner {
public:
    using Registration = std::function<void(Services&)>;

    /// Opens the window and begins start-up. Raises, with a line fit for the player, if the game can't start.
    /// `replaceServices` runs when all services are declared and none is in use: for tests.
    Application(const Options& options, Clock& clock, const Registration& replaceServices = {});
    ~Application();

    Services& All() { return _services; }
    template <class T>
    T& Get() {
        return _services.Get<T>();
    }
    /// Null when the game plays on another.
    Backend::BackendThread* OwnBackend() const { return _backend->Own(); }
    GameWindow& Window() const { return *_window; }

    /// Moves time on for the game and for all that runs along with it.
    void Skip(Duration duration);

private:
    /// Held for as long as the application lives, because there can be only one.
    struct SoleInstance {
        SoleInstance();
        ~SoleInstance();
    };

    void ChooseBackend(const Options& options, AppConfig& config, const Clock& clock);
    void DeclareServices(const Options& options, Clock& clock);
    /// The screen stays on, and frames come at the platform's pace.
    void ApplyPlatformSettings();
    void ReportUnhandledErrors();
    void OpenWindow();
    void UpdateForeground();
    Task<> Start();

    SoleInstance _soleInstance;
    DataFolder _folder;
    std::optional<ChosenBackend> _backend;
    Services _services;
    UnhandledErrorHandler _outerErrorHandler;
    std::unique_ptr<GameWindow> _window;
};

} // namespace Chess
