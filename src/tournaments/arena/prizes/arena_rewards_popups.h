// The two popups that show what a tournament can win.
#pragma once

#include "tournaments/arena/model/arena_rewards.h"
#include "tournaments/arena/model/arena_tournament.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class UIManager;
}

namespace Chess::Arena {

/// The row of a prize group; by default the empty one of a group that the tournament lacks.
struct ArenaRewardGroupViewState {
    bool IsRewardGroupVisible = false;
    QString RewardGroupText;
    bool IsLaulersVisible = false;
    bool IsButtonInteractable = false;
    /// The single prize, or a chest that stands for several.
    std::optional<ArenaRewardViewState> RewardGroupView;
    std::vector<ArenaRewardViewState> RewardList;

    VIEW_FIELDS(IsRewardGroupVisible, RewardGroupText, IsLaulersVisible, IsButtonInteractable,
                RewardGroupView)
};

struct ArenaRewardsPopupViewState {
    QString GameWonRewardText;
    ArenaRewardGroupViewState TopRewardGroup;
    std::vector<ArenaRewardGroupViewState> RewardGroupList;

    VIEW_FIELDS(GameWonRewardText, TopRewardGroup, RewardGroupList)
};

/// The prize of a won game, and the three groups of final prizes.
class ArenaRewardsPopupViewModel : public ViewModel<ArenaRewardsPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ArenaRewardsPopupView";

    struct Request {
        ArenaTournamentPtr Tournament;
        std::function<void(const std::vector<ArenaRewardViewState>&)> OnRewardGroupButtonClick;
    };

    ArenaRewardsPopupViewModel(ArenaRewardMapper& mapper, UIManager& ui, LocalizationManager& texts)
        : _mapper(mapper), _ui(ui), _texts(texts) {}

    Q_INVOKABLE void RequestTopGroup() { Peek(State().TopRewardGroup); }
    Q_INVOKABLE void RequestGroup(int index) { Peek(State().RewardGroupList.at(index)); }
    Q_INVOKABLE void RequestClose();

private:
    ArenaRewardsPopupViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver& data) override;
    ArenaRewardGroupViewState GetRewardGroupViewState(const QString& groupId) const;
    QString PrepareGameWonRewardText() const;
    void Peek(const ArenaRewardGroupViewState& group) { _request.OnRewardGroupButtonClick(group.RewardList); }

    ArenaRewardMapper& _mapper;
    UIManager& _ui;
    LocalizationManager& _texts;
    Request _request;
};

struct ArenaRewardsPeekPopupViewState {
    std::vector<ArenaRewardViewState> RewardList;

    VIEW_FIELDS(RewardList)
};

/// What is in one chest. It doesn't close itself: its opener shows the prizes again in its place.
class ArenaRewardsPeekPopupViewModel : public ViewModel<ArenaRewardsPeekPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ArenaRewardsPeekPopupView";

    struct Request {
        std::vector<ArenaRewardViewState> Rewards;
        std::function<void()> OnHideDialogButtonClick;
    };

    Q_INVOKABLE void RequestHide() { _onHide(); }

private:
    ArenaRewardsPeekPopupViewState InitState(const HandOver& data) override;

    std::function<void()> _onHide;
};

} // namespace Chess::Arena
