#pragma once

#include "online/protocol/ranking_records.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
struct AccountStorage;
class CountryFlags;
class DialogManager;
} // namespace Chess

namespace Chess::Accounts {
class UserRepository;
}

namespace Chess::Results {

enum class RankingType { GLOBAL, COUNTRY };

struct EloRankingPanelEntry {
    /// In the entries that the panel was given; the pinned copy has one of its own after them.
    int Index = 0;
    int Position = 0;
    int Points = 0;
    QString Username;
    QString CountryFlag;
    int AvatarId = 0;
    bool HasGoldenFrame = false;
    bool IsOwn = false;

    VIEW_FIELDS(Index, Position, Points, Username, CountryFlag, AvatarId, HasGoldenFrame, IsOwn)
};

struct EloRankingPanelState {
    RankingType CurrentRankingTabID = RankingType::GLOBAL;
    QString CountryFlag;
    std::vector<EloRankingPanelEntry> Rows;
    /// -1 for a player who isn't among the rows.
    int OwnIndex = -1;
    std::optional<EloRankingPanelEntry> StickyEntry;

    VIEW_FIELDS(CurrentRankingTabID, CountryFlag, Rows, OwnIndex, StickyEntry)
};

struct EloRankingPanelEffect {
    struct ResetScroll {};
    using Any = std::variant<ResetScroll>;
};

/// The dialog with the world's and the country's best players. Its holder fetches the ranking of the current
/// tab, and fills it before showing it and after each change of tab. It keeps its content while hidden.
class EloRankingPanel : public ViewModel<EloRankingPanelState, EloRankingPanelEffect::Any> {
    Q_OBJECT

public:
    using AvatarHandler = std::function<void(const Online::EloRankingEntry&)>;

    static constexpr auto Tag = "EloRankingPanel";
    static constexpr int DefaultMaxRankingEntriesCount = 100;

    EloRankingPanel(DialogManager& dialogs, Accounts::UserRepository& users, AccountStorage& account,
                    CountryFlags& countryFlags)
        : _dialogs(dialogs), _users(users), _account(account), _countryFlags(countryFlags) {}

    void SetupEloRankingPanel(std::vector<Online::EloRankingEntry> eloRankingEntries,
                              std::optional<Online::EloRankingEntry> userEloRankingEntry,
                              AvatarHandler onAvatarClicked);
    RankingType CurrentRankingTabID() const { return State().CurrentRankingTabID; }

    /// Both do nothing if it is so already.
    void Show();
    void Hide(std::function<void()> onHidden = {});
    /// Takes the panel away at once, without its hiding, as something else takes its place.
    void Vanish();
    /// For a holder that goes: drops its handler. The tab stays, and the next holder opens on it.
    void ClearListeners();

    Q_INVOKABLE void RequestTab(const QString& rankingType);
    Q_INVOKABLE void RequestPlayer(int index);
    Q_INVOKABLE void RequestClose() { Hide(); }

signals:
    void OnTabChanged(Chess::Results::RankingType type);

private:
    EloRankingPanelState InitState(const HandOver&) override;
    EloRankingPanelEntry AddEntry(const Online::EloRankingEntry& entry, bool isOwn);

    DialogManager& _dialogs;
    Accounts::UserRepository& _users;
    AccountStorage& _account;
    CountryFlags& _countryFlags;
    std::vector<Online::EloRankingEntry> _entries;
    AvatarHandler _onAvatarClicked;
};

/// Another player's name in a ranking: "Magdalena" is "M.......a".
QString MaskUsername(const QString& name);

} // namespace Chess::Results
