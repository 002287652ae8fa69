#include "clans/screens/list/clan_join_view_model.h"

#include "clans/model/clans_repository.h"
#include "online/protocol/online_errors.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

void ClanJoinViewModel::Init(const HandOver&) {
    // Listening first brings the first load's list too; and after a failed load, the clans tab's next refresh
    // still fills the list, as a retry does.
    Observe(_services.Repository, &ClansRepository::OnSuggestedClansUpdate, [this](const ClanList& clans) {
        _suggestions = clans;
        _hasFailed = false;
        Render();
    });
    RequestSuggestions();
}

void ClanJoinViewModel::Clear() {
    _suggestions.clear();
    _searchResult.reset();
}

void ClanJoinViewModel::RequestSearchClan(const QString& searchName) {
    if (searchName.isEmpty()) {
        RequestClearSearch();
    } else {
        Forget(Search(searchName));
    }
}

void ClanJoinViewModel::RequestClearSearch() {
    _searchResult.reset();
    Render();
}

void ClanJoinViewModel::RequestClanInfo(const QString& clanId) {
    if (const auto clan = std::ranges::find(Shown(), clanId, &Clan::Id); clan != Shown().end()) {
        _services.ShowClanInfo({*clan});
    }
}

Task<> ClanJoinViewModel::LoadSuggestions() {
    const ScopedLoadingPanel loading(_services.Ui);
    _hasFailed = false;
    Render();
    const auto done = Finally([this] { Render(); });
    try {
        co_await _services.Repository.ListSuggestedClans(true, Lifetime());
    } catch (const Online::NoInternetException&) {
        _hasFailed = true;
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        // The repository has logged it, and the list stays as it was.
        _hasFailed = true;
    }
}

Task<> ClanJoinViewModel::Search(QString searchName) {
    const ScopedLoadingPanel loading(_services.Ui);
    try {
        _searchResult = co_await _services.Repository.SearchClans(searchName, Lifetime());
        Render();
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        // The repository has logged it, and the list stays as it was.
    }
}

void ClanJoinViewModel::Render() {
    ClanJoinViewState state{.IsInSearchMode = _searchResult.has_value(),
                            .HasFailed = !_searchResult && _suggestions.empty() && _hasFailed};
    for (const ClanPtr& clan : Shown()) {
        state.Clans.push_back(_services.ItemOf(*clan));
    }
    SetState(std::move(state));
}

} // namespace Chess::Clans
