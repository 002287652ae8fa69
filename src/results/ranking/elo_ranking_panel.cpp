/*
 * Fills and shows the ranking dialog. The holder passes in the entries, which become rows for the
 * view and are also kept in `_entries`, so that a tapped row's index leads back to its entry. A
 * change of tab is only announced by a signal, and the holder answers it by filling the panel
 * again.
 */
#include "results/ranking/elo_ranking_panel.h"

#include "account/users/user_repository.h"
#include "core/countries/countries.h"
#include "core/player/storages.h"
#include "ui/framework/popups/dialog_manager.h"

#include <QTimer>

namespace Chess::Results {

// Works on whole code points, so a character outside the basic plane counts as one letter and
// isn't cut in half. Names of one or two letters stay as they are. At most 10 dots are put in: a
// name of 20 letters comes out with 12 characters.
QString MaskUsername(const QString& name) {
    constexpr size_t MaxUsernameDotsLength = 10;
    std::u32string letters = name.toStdU32String();
    if (letters.size() > 2) {
        const size_t hidden = letters.size() - 2;
        letters.replace(1, hidden, std::min(hidden, MaxUsernameDotsLength), U'.');
    }
    return QString::fromStdU32String(letters);
}

EloRankingPanelState EloRankingPanel::InitState(const HandOver&) {
    EloRankingPanelState state = State();
    state.CountryFlag = _countryFlags.GetFlag(_account.AccountCountryCode.Value()).toString();
    return state;
}

void EloRankingPanel::SetupEloRankingPanel(std::vector<Online::EloRankingEntry> eloRankingEntries,
                                           std::optional<Online::EloRankingEntry> userEloRankingEntry,
                                           AvatarHandler onAvatarClicked) {
    _onAvatarClicked = std::move(onAvatarClicked);
    _entries.clear();
    // Only the tab and the player's flag outlive a refill; rows, own index and pinned entry start
    // afresh.
    EloRankingPanelState state{.CurrentRankingTabID = CurrentRankingTabID(),
                               .CountryFlag = State().CountryFlag};
    for (const auto& entry : eloRankingEntries) {
        // Without the player's own entry no row is theirs, not even one that lacks an id as well.
        const bool isOwn = userEloRankingEntry && userEloRankingEntry->User.Fruid == entry.User.Fruid;
        state.Rows.push_back(AddEntry(entry, isOwn));
        if (isOwn) {
            state.OwnIndex = state.Rows.back().Index;
        }
    }
    if (userEloRankingEntry && !state.Rows.empty()) {
        // Added after the rows, so their indexes match their places: with 3 rows they have 0 to 2
        // and the pinned copy has 3. An empty ranking pins nothing.
        state.StickyEntry = AddEntry(*userEloRankingEntry, true);
    }
    SetState(std::move(state));
    RaiseEffect(EloRankingPanelEffect::ResetScroll());
}

EloRankingPanelEntry EloRankingPanel::AddEntry(const Online::EloRankingEntry& entry, bool isOwn) {
    const auto user = _users.FromRawData(entry.User);
    _entries.push_back(entry);
    return {.Index = int(_entries.size()) - 1,
            .Position = entry.Position,
            .Points = entry.Score,
            .Username = isOwn ? user->Profile.Name() : MaskUsername(user->Profile.Name()),
            .CountryFlag = _countryFlags.GetFlag(user->Profile.CountryCode()).toString(),
            .AvatarId = user->Profile.AvatarId(),
            .HasGoldenFrame = user->HasGoldenFrame(),
            .IsOwn = isOwn};
}

void EloRankingPanel::Show() {
    if (!_dialogs.IsAttached(Tag)) {
        _dialogs.Attach(Tag);
    }
}

// If the panel isn't attached, `onHidden` is not called.
void EloRankingPanel::Hide(std::function<void()> onHidden) {
    if (_dialogs.IsAttached(Tag)) {
        _dialogs.Dismiss(Tag, std::move(onHidden));
    }
}

void EloRankingPanel::Vanish() {
    // The tap that asks for it comes from a row of the panel, which must not be taken apart under it.
    QTimer::singleShot(0, this, [this] {
        // Asked only now, as the panel may have been dismissed between the tap and this call. With
        // `this` as its context, the call is dropped if the panel is destroyed first.
        if (_dialogs.IsAttached(Tag)) {
            _dialogs.Remove(Tag);
        }
    });
}

void EloRankingPanel::ClearListeners() {
    _onAvatarClicked = {};
}

void EloRankingPanel::RequestTab(const QString& rankingType) {
    // A tap on the current tab changes nothing and sends no signal. The state changes before the
    // signal, so a listener that asks for `CurrentRankingTabID` gets the new tab.
    if (const auto type = EnumFromName<RankingType>(rankingType); type != CurrentRankingTabID()) {
        Update([&](auto& state) { state.CurrentRankingTabID = type; });
        emit OnTabChanged(type);
    }
}

void EloRankingPanel::RequestPlayer(int index) {
    // Copies: the handler may fill the panel again.
    if (const AvatarHandler handler = _onAvatarClicked) {
        handler(Online::EloRankingEntry(_entries.at(index)));
    }
}

} // namespace Chess::Results
