import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    ribbonColor: Theme.amber
    title: Texts.get("prizes")
    onDismissed: viewModel.RequestClose()

    ArenaRewardGroupView {
        objectName: "topRewardGroup"
        Layout.fillWidth: true
        implicitHeight: 280
        group: root.viewState.TopRewardGroup
        onTapped: root.viewModel.RequestTopGroup()
    }
    Repeater {
        model: KeyedListModel {
            items: root.viewState.RewardGroupList
        }

        ArenaRewardGroupView {
            required property var item
            required property int index

            objectName: "rewardGroup" + index
            Layout.fillWidth: true
            group: item
            onTapped: root.viewModel.RequestGroup(index)
        }
    }
    Divider {
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.leftMargin: Theme.gapLarge
        Layout.rightMargin: Theme.gap

        LineText {
            Layout.fillWidth: true
            text: Texts.get("match_prize")
        }
        IconText {
            objectName: "gameWonRewardText"
            icon: "gold"
            size: Theme.fontTitle
            text: root.viewState.GameWonRewardText
            visible: text !== ""
        }
    }
}
