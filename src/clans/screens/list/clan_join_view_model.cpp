#include "clans/screens/list/clan_join_view_model.h"

#include "clans/model/clans_repository.h"
#include "online/protocol/online_errors.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

void ClanJoinViewModel::Init(const HandOver&) {
    Observe(_services.Repository, &ClansRepository::OnSuggestedClansUpdate, [this](const ClanList& clans) {
        _suggestions = clans;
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
    _isLoading = true;
    Render();
    const auto done = Finally([this] {
        _isLoading = false;
        Render();
    });
    try {
        co_await _services.Repository.ListSuggestedClans(true, Lifetime());
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        // The repository has logged it, and the list stays as it was.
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
                            .HasFailed = !_searchResult && _suggestions.empty() && !_isLoading};
    for (const ClanPtr& clan : Shown()) {
        state.Clans.push_back(_services.ItemOf(*clan));
    }
    SetState(std::move(state));
}

} // namespace Chess::Clans
