#pragma once

#include "results/summary/summary_popup_view_state.h"

namespace Chess {
struct AccountStorage;
class GameRemoteConfig;
class LocalizationManager;
} // namespace Chess

namespace Chess::Accounts {
class Stats;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Results {

/// When one part of the popup appears.
struct Cue {
    Duration At;
    bool RevealedParts::* Part;
};

/// What the summary shows for each mode and outcome, and in which rhythm.
class SummaryVariants {
public:
    SummaryVariants(LocalizationManager& texts, Accounts::Wallet& wallet, Accounts::Stats& stats,
                    AccountStorage& account, GameRemoteConfig& remoteConfig)
        : _texts(texts), _wallet(wallet), _stats(stats), _account(account), _remoteConfig(remoteConfig) {}

    /// Before the opening has revealed anything.
    SummaryPopupViewState FirstState(const PopupData& popup) const;
    static std::vector<Cue> Opening(const PopupData& popup, bool hasReward);

private:
    void Fill(SummaryPopupViewState& state, const SummaryCPUData& game) const;
    void Fill(SummaryPopupViewState& state, const OnlineProgressData& game) const;
    void Fill(SummaryPopupViewState& state, const FriendsGameData& game) const;
    void Fill(SummaryPopupViewState& state, const ChallengeData& challenge) const;

    LocalizationManager& _texts;
    Accounts::Wallet& _wallet;
    Accounts::Stats& _stats;
    AccountStorage& _account;
    GameRemoteConfig& _remoteConfig;
};

} // namespace Chess::Results
