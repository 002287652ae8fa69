#pragma once

#include <QUrl>

namespace Chess {
struct AppConfig;
struct ApplicationInfo;
class Device;
struct OnlineGamePreferences;
struct StatsStorage;
} // namespace Chess

namespace Chess::Accounts {
class Account;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Game {
class GamePreferenceManager;
}

namespace Chess::Home {

/// The mail to support: room for the player's words, and below it a report on the device and the account.
class SupportMail {
public:
    SupportMail(AppConfig& config, ApplicationInfo& application, Device& device, Accounts::Account& account,
                Accounts::Wallet& wallet, StatsStorage& stats, Game::GamePreferenceManager& localPreferences,
                OnlineGamePreferences& onlinePreferences)
        : _config(config), _application(application), _device(device), _account(account), _wallet(wallet),
          _stats(stats), _localPreferences(localPreferences), _onlinePreferences(onlinePreferences) {}

    /// False if this build has no support address.
    bool IsAvailable() const;
    /// Opens the device's mail program with the mail filled in.
    void Open();

private:
    QString GenerateReport() const;
    QString GetDeviceInfoString() const;
    QString GetUserId() const;
    QString GetUserStatistic() const;
    QString GetMonetizationInfo() const;

    const AppConfig& _config;
    const ApplicationInfo& _application;
    Device& _device;
    Accounts::Account& _account;
    Accounts::Wallet& _wallet;
    StatsStorage& _stats;
    Game::GamePreferenceManager& _localPreferences;
    const OnlineGamePreferences& _onlinePreferences;
};

} // namespace Chess::Home
