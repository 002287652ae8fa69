/*
 * Builds a mailto link from the support address, a fixed subject and a report, and has the device
 * open it. Open starts the work; GenerateReport joins the texts of the other helpers, which read
 * the device, the account, the wallet and the stored statistics. Nothing is kept between calls, so
 * each report is built anew.
 */
#include "home/support/support_mail.h"

#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "core/config/app_config.h"
#include "core/player/storages.h"
#include "core/rooms/online_game_preferences.h"
#include "game/saved_game/game_preference_manager.h"
#include "platform/application_info.h"
#include "platform/device.h"
#include "runtime/format.h"

#include <QDebug>

namespace Chess::Home {
namespace {

constexpr auto Subject = "Chess support - report";
constexpr int WritingLineLength = 64;
constexpr int HistoryLineLength = 31;
// Gold is reported in thousands, as a float to keep the fraction: 2500 gives 2.5.
constexpr float GoldUnit = 1000;

} // namespace

bool SupportMail::IsAvailable() const {
    return !_config.SupportMailAddress.isEmpty();
}

void SupportMail::Open() {
    // Subject and body are percent-encoded, so that a line break or an & in the report can't end
    // the field early. fromEncoded below then takes the link as already encoded; a space stays
    // %20.
    const QByteArray uri = "mailto:" + _config.SupportMailAddress.toUtf8() +
                           "?subject=" + QUrl::toPercentEncoding(Subject) +
                           "&body=" + QUrl::toPercentEncoding(GenerateReport());
    // For the console, also where the game's log is off.
    qInfo().noquote() << "URI: " + QString::fromUtf8(uri);
    _device.OpenUrl(QUrl::fromEncoded(uri));
}

QString SupportMail::GenerateReport() const {
    // The placeholders are filled by position, so a new line in the text needs its argument at the
    // same place in the list.
    return Format("\n{}\nPlease write above this line.\n\n"
                  "Generated report: \n\n"
                  "App: v{}({})\n"
                  "{}\n"
                  "User: {}\n"
                  "Statistics:\n{}\n"
                  "Flags:\n{}\n"
                  "LEN: {}\n"
                  "GID: {}\n"
                  "Tessera",
                  QString(WritingLineLength, '_'), _application.Version, _application.BuildNumber,
                  GetDeviceInfoString(), GetUserId(), GetUserStatistic(), GetMonetizationInfo(),
                  _localPreferences.Game.LEN, _onlinePreferences.GameId);
}

QString SupportMail::GetDeviceInfoString() const {
    const DeviceInfo info = _device.Info();
    return Format("Model: {}\nName: {}\nOS: {}\nGPUMem: {}\nMem: {}\nCPUc: {}\nCPUHz: {}\nSV: {}\n"
                  "BattLvl: {}\nBattSt: {}",
                  info.Model, info.Name, info.OperatingSystem, info.GraphicsMemoryMb, info.SystemMemoryMb,
                  info.ProcessorCount, info.ProcessorFrequencyMhz, info.GraphicsShaderLevel,
                  info.BatteryLevel, info.BatteryStatus);
}

QString SupportMail::GetUserId() const {
    return _account.IsCompleted() ? _account.Fruid() : "Not registered";
}

QString SupportMail::GetUserStatistic() const {
    QString text =
        Format("Name: {}\nCode: {}\nElo: {}\n{}\n", _account.Profile.Name(), _account.Profile.CountryCode(),
               _stats.EloRating.Value(), QString(HistoryLineLength, '#'));
    // Held in a local, so that begin and end belong to one container.
    const auto history = _stats.EloHistory.Value();
    // The map sorts by time, so the oldest rating comes first. Days are in UTC, so an entry reads
    // alike in all time zones: 86400 gives 01.02.
    for (const auto& [seconds, elo] : std::map<qint64, int>(history.begin(), history.end())) {
        text += Format("{} - {}\n", QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("MM.dd"), elo);
    }
    return text;
}

QString SupportMail::GetMonetizationInfo() const {
    return Format("W.G: {}\nI.C: {}\nR.C: {}\nW.C: {}\nG.P: {}\nG.S: {}\n",
                  float(_wallet.Balance().Gold) / GoldUnit, _stats.InterstitialCount.Value(),
                  _stats.RewardedVideoCount.Value(), _stats.WelcomeAdsCount.Value(),
                  _stats.GamesPlayedForAds.Value(), _stats.GoldSpend.Value());
}

} // namespace Chess::Home
