#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
struct AppConfig;
class Device;
class GameRemoteConfig;
} // namespace Chess

namespace Chess::Home {

struct SocialPage {
    QString Name;
    QString Url;

    VIEW_FIELDS(Name)
};

struct SocialMediaViewState {
    /// With none, the panel is hidden.
    std::vector<SocialPage> Pages;

    VIEW_FIELDS(Pages)
};

/// The invitation to follow the game, with a button for each page that the configuration names.
class SocialMediaViewModel : public ViewModel<SocialMediaViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "SocialMediaPanel";

    SocialMediaViewModel(AppConfig& config, GameRemoteConfig& remoteConfig, Device& device)
        : _config(config), _remoteConfig(remoteConfig), _device(device) {}

    Q_INVOKABLE void OpenPage(int index);

private:
    SocialMediaViewState InitState(const HandOver&) override;

    const AppConfig& _config;
    GameRemoteConfig& _remoteConfig;
    Device& _device;
};

} // namespace Chess::Home
