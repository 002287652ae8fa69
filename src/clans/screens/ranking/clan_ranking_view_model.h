#pragma once

#include "clans/screens/clan_screen_services.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class ContextInternal;
} // namespace Chess

namespace Chess::Clans {

struct ClanRankingItem {
    QString ClanId;
    /// From 1; 0 while the player's clan has no rank.
    int RankingPlace = 0;
    ClanListItem Clan;
    /// The score as the leaderboard gives it: empty in the player's own row when the leaderboard's is.
    QString ClanXp;
    bool IsPlayerClan = false;
    VIEW_FIELDS(ClanId, RankingPlace, Clan, ClanXp, IsPlayerClan)
};

struct ClanRankingViewState {
    bool IsGlobalSelected = true;
    bool IsRankingNotAvailableEnabled = false;
    bool IsUserClanStickyItemEnabled = false;
    /// The best clans, and then the player's if it is ranked below them.
    std::vector<ClanRankingItem> RankingItems;
    ClanRankingItem UserClan;
    /// Its place in `RankingItems`, or -1.
    int UserClanIndex = -1;
    VIEW_FIELDS(IsGlobalSelected, IsRankingNotAvailableEnabled, IsUserClanStickyItemEnabled, RankingItems,
                UserClan, UserClanIndex)
};

/// The clans of the world, or of the country of the player's clan, which it is handed as a `ClanPtr`.
/// Each ranking is fetched once for each opening.
class ClanRankingViewModel : public ViewModel<ClanRankingViewState> {
    Q_OBJECT

public:
    ClanRankingViewModel(ClanScreenServices& services, Online::Service& onlineService,
                         ContextInternal& navigation)
        : _services(services), _onlineService(onlineService), _navigation(navigation) {}

    /// The ranking's tab was pressed: loads the world's, until that has once succeeded.
    Q_INVOKABLE void RequestRankingUpdated();
    Q_INVOKABLE void RequestGlobalRanking() { Forget(Load(Trigger::GlobalButton)); }
    Q_INVOKABLE void RequestCountryRanking() { Forget(Load(Trigger::CountryButton)); }
    Q_INVOKABLE void RequestClanDetails(const QString& clanId) { Forget(OpenClanInfo(clanId)); }

private:
    enum class Trigger { Tab, GlobalButton, CountryButton };
    using ClansById = std::map<QString, Online::ClanData>;

    ClanRankingViewState InitState(const HandOver& data) override;

    Task<> Load(Trigger trigger);
    Task<> GetClanRanking(std::optional<Online::LeaderboardRecordList> leaderboard);
    Task<ClansById> FetchClansOf(Online::LeaderboardRecordList leaderboard);
    void ShowRanking(const Online::LeaderboardRecordList& leaderboard, const ClansById& clans);
    /// An empty score is "0" in a row of the best clans, and stays empty in the player's own.
    ClanRankingItem ItemOf(const Online::LeaderboardRecord& record, const Online::ClanData& clan,
                           bool isOwnerRecord) const;
    void ClearRows(bool isNotAvailable);
    Task<> OpenClanInfo(QString clanId);

    ClanScreenServices& _services;
    Online::Service& _onlineService;
    ContextInternal& _navigation;
    bool _requiresFreshGlobalRanking = true;
    bool _requiresFreshCountryRanking = true;
};

} // namespace Chess::Clans
