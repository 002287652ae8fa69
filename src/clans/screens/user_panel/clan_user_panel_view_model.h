/*
 * Switches a member's panel between the chat and the ranking, and tells the view when the ranking
 * is to be updated.
 */
#pragma once

#include "clans/screens/widgets/clan_list_item.h"
#include "core/texts/localization_manager.h"
#include "runtime/clock.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Clans {

struct ClanHeaderUserViewState {
    /// With the month's name.
    QString ClanRankingButtonText;
    ClanListTab CurrentTab = ClanListTab::Chat;
    VIEW_FIELDS(ClanRankingButtonText, CurrentTab)
};

namespace ClanUserPanelViewEffect {
struct UpdateRanking {};
using Any = std::variant<UpdateRanking>;
} // namespace ClanUserPanelViewEffect

/// What a member sees: the chat or the ranking. The hidden one lives on.
class ClanUserPanelViewModel : public ViewModel<ClanHeaderUserViewState, ClanUserPanelViewEffect::Any> {
    Q_OBJECT

public:
    ClanUserPanelViewModel(LocalizationManager& texts, Clock& clock) : _texts(texts), _clock(clock) {}

    // The new state replaces the old one whole, so the button's text has to be handed on each
    // time.
    Q_INVOKABLE void RequestClanChat() { SetState({State().ClanRankingButtonText, ClanListTab::Chat}); }
    Q_INVOKABLE void RequestClanRanking() {
        // Raised on each press, even when the ranking is already the current tab.
        RaiseEffect(ClanUserPanelViewEffect::UpdateRanking{});
        SetState({State().ClanRankingButtonText, ClanListTab::Ranking});
    }

private:
    ClanHeaderUserViewState InitState(const HandOver&) override {
        // The month is that of UTC and is read only here, so the text stays the same if the month
        // changes while the panel lives. The tab keeps its default, the chat.
        return {Format("{0}: {1}", _texts.Localize("action_ranking"),
                       _texts.LocalizedMonthName(_clock.UtcNow()))};
    }

    LocalizationManager& _texts;
    Clock& _clock;
};

} // namespace Chess::Clans
