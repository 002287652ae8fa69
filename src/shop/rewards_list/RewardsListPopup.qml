import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    padding: Theme.gap + Theme.gapTiny
    ribbonColor: Theme.violet
    spacing: Theme.gapSmall
    title: Texts.get("mystery_rewards_title")
    onDismissed: close()

    Item {
        Layout.fillWidth: true
        implicitHeight: 250

        Picture {
            anchors.fill: parent
            source: "shop/rewards_header"

            ScaleTo on scale  {
                from: 0.4
                to: 1
                duration: 510
                easing.type: Easing.OutBack
            }
        }

        BlinkingLights {
            anchors.bottom: parent.bottom
            x: Theme.gap
            width: parent.width - 2 * x
        }
    }

    Repeater {
        model: KeyedListModel {
            items: root.viewState.RewardItems
        }

        RewardItemView {
            required property int index

            objectName: "rewardBox" + index
            Layout.fillWidth: true
            isAdLoading: root.viewState.IsRvLoading
            onClaimed: root.viewModel.RequestClaim(index)
        }
    }
}
