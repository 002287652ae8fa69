/*
 * Fills the popup with a tournament's prizes and the one with the prizes of a single group. The
 * first reads everything from the tournament in its request when it opens, and builds one row per
 * prize group. Neither popup opens the next one itself: clicks go to callbacks from the requests.
 */
#include "tournaments/arena/prizes/arena_rewards_popups.h"

#include "core/log/log.h"
#include "runtime/format.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Arena {

void ArenaRewardsPopupViewModel::Init(const HandOver& data) {
    _request = data.Or(Request());
    if (!_request.Tournament) {
        throw std::invalid_argument("Missing Arena Tournament, forget to pass it?");
    }
    namespace Group = Online::PrizeGroupId;
    // RewardGroupList has two entries even if a group is missing, so index 0 is BoxB and index 1
    // is BoxC in RequestGroup.
    SetState({PrepareGameWonRewardText(),
              GetRewardGroupViewState(Group::BoxA),
              {GetRewardGroupViewState(Group::BoxB), GetRewardGroupViewState(Group::BoxC)}});
}

void ArenaRewardsPopupViewModel::RequestClose() {
    _ui.ClosePopup(Tag);
}

ArenaRewardGroupViewState ArenaRewardsPopupViewModel::GetRewardGroupViewState(const QString& groupId) const {
    const PrizeGroup* group = _request.Tournament->GetPrizeGroupByGroupId(groupId);
    if (!group) {
        return {};
    }
    ArenaRewardGroupViewState row{.IsRewardGroupVisible = true,
                                  .RewardGroupText = ProvideRewardGroupName(*group, _texts),
                                  .IsLaulersVisible =
                                      group->PresentationCaptionId == Online::PrizeCaption::Winner,
                                  .RewardList = _mapper.CreateRewardViewStateList(group->Prizes)};
    // Three prizes show as a chest that can be opened; a single prize shows as itself, with the
    // button off. With none, the row is visible but RewardGroupView stays empty.
    if (row.RewardList.size() > 1) {
        row.IsButtonInteractable = true;
        row.RewardGroupView = {ArenaRewardViewState::RewardKind::Chest, ProvideRewardGroupChestIcon(groupId)};
    } else if (!row.RewardList.empty()) {
        row.RewardGroupView = row.RewardList.front();
    }
    return row;
}

QString ArenaRewardsPopupViewModel::PrepareGameWonRewardText() const {
    const std::optional<int> reward = _request.Tournament->FindGameWonReward();
    if (!reward) {
        // A missing reward costs only this text; the popup still opens with its groups.
        Log::Error(ArenaTournament::InvalidGameRewardMessage, this, Log::Breadcrumb);
        return {};
    }
    return Format("+{0}", *reward);
}

ArenaRewardsPeekPopupViewState ArenaRewardsPeekPopupViewModel::InitState(const HandOver& data) {
    // RequestHide calls this without a check, so the opener must pass a callable.
    _onHide = data.As<Request>().OnHideDialogButtonClick;
    return {data.As<Request>().Rewards};
}

} // namespace Chess::Arena
