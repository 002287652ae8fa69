#pragma once

#include "clans/screens/clan_screen_services.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Clans {

struct ClanJoinViewState {
    /// The result of the search, or else the suggestions.
    std::vector<ClanListItem> Clans;
    bool IsInSearchMode = false;
    /// The suggestions could not be loaded, and none have come since. An empty list that did load is no
    /// failure.
    bool HasFailed = false;
    VIEW_FIELDS(Clans, IsInSearchMode, HasFailed)
};

/// Suggested clans, and the search for others.
class ClanJoinViewModel : public ViewModel<ClanJoinViewState> {
    Q_OBJECT

public:
    explicit ClanJoinViewModel(ClanScreenServices& services) : _services(services) {}

    Q_INVOKABLE void RequestSuggestions() { Forget(LoadSuggestions()); }
    /// Exactly as typed; an empty text ends the search.
    Q_INVOKABLE void RequestSearchClan(const QString& searchName);
    Q_INVOKABLE void RequestClearSearch();
    Q_INVOKABLE void RequestClanInfo(const QString& clanId);

private:
    ClanJoinViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void Clear() override;

    Task<> LoadSuggestions();
    Task<> Search(QString searchName);
    const ClanList& Shown() const { return _searchResult ? *_searchResult : _suggestions; }
    void Render();

    ClanScreenServices& _services;
    ClanList _suggestions;
    std::optional<ClanList> _searchResult;
    bool _hasFailed = false;
};

} // namespace Chess::Clans
