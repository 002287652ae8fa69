/*
 * Declares the state of a page of per-room results and the view model that fills it from
 * statistics, remote config and texts. The state carries every selectable room but the details of
 * just one, which SelectRoom replaces.
 */
#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class GameRemoteConfig;
class LocalizationManager;
} // namespace Chess

namespace Chess::Accounts {

class Stats;

struct RoomStatisticsEntry {
    // A localization key still to be translated, unlike RoomTitle, which is already localized.
    QString TitleKey;
    QString Icon;
    int Value = 0;

    VIEW_FIELDS(TitleKey, Icon, Value)
};

struct OnlineGameStatisticsViewState {
    std::vector<QString> RoomIds;
    // An index into RoomIds, not a room id.
    int StartingScreen = 0;
    QString RoomTitle;
    std::vector<RoomStatisticsEntry> Entries;

    VIEW_FIELDS(RoomIds, StartingScreen, RoomTitle, Entries)
};

/// The player's results in one online room, and the rooms to choose from.
class OnlineGameStatisticsViewModel : public ViewModel<OnlineGameStatisticsViewState> {
    Q_OBJECT

public:
    OnlineGameStatisticsViewModel(Stats& stats, GameRemoteConfig& remoteConfig, LocalizationManager& texts)
        : _stats(stats), _remoteConfig(remoteConfig), _texts(texts) {}

    Q_INVOKABLE void SelectRoom(const QString& roomId);

private:
    OnlineGameStatisticsViewState InitState(const HandOver& data) override;
    std::vector<QString> ReadRoomIds() const;
    void SetRoomDetails(OnlineGameStatisticsViewState& state, const QString& roomId) const;

    Stats& _stats;
    GameRemoteConfig& _remoteConfig;
    LocalizationManager& _texts;
};

} // namespace Chess::Accounts
