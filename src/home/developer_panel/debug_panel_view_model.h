/*
 * Offers the developer actions as buttons and runs the one whose index the view sends back.
 * InitState copies names and labels in the order of the action list, and Run looks the index up in
 * that list again. The two agree only while the list keeps its order.
 */
#pragma once

#include "shop/segmentation/segmentation.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Home {

struct DebugButton {
    QString Name;
    QString Label;

    VIEW_FIELDS(Name, Label)
};

struct DebugPanelViewState {
    QString SegmentationUserGroupText;
    std::vector<DebugButton> Buttons;

    VIEW_FIELDS(SegmentationUserGroupText, Buttons)
};

/// The side panel for developers and testers, with a button for each of the `DeveloperActions`.
class DebugPanelViewModel : public ViewModel<DebugPanelViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "DebugPanelMenu";

    DebugPanelViewModel(DeveloperActions& actions, Shop::Segmentation& segmentation)
        : _actions(actions), _segmentation(segmentation) {}

    Q_INVOKABLE void Run(int index) { _actions.All().at(index).Run(); }

private:
    DebugPanelViewState InitState(const HandOver&) override {
        // Nothing in this class updates the state later, so an action added afterwards has no
        // button until the state is initialised anew.
        DebugPanelViewState state{"Segmentation user group: " + _segmentation.Config().GroupName};
        for (const auto& action : _actions.All()) {
            state.Buttons.push_back({action.Name, action.Label});
        }
        return state;
    }

    DeveloperActions& _actions;
    Shop::Segmentation& _segmentation;
};

} // namespace Chess::Home
