import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The ranks of a prize group and what they win. Its `group` is an `ArenaRewardGroupViewState`.
TapArea {
    id: root

    property var group

    implicitHeight: 200
    enabled: group.IsButtonInteractable
    scale: pressed ? 0.97 : 1

    Slab {
        anchors.fill: parent
        color: root.group.IsLaulersVisible ? Theme.highlight : Theme.sand

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapLarge
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            Icon {
                name: "laurels"
                size: 150
                visible: root.group.IsLaulersVisible

                Icon {
                    anchors.centerIn: parent
                    name: "trophy"
                    size: Theme.icon
                }
            }
            HeadingText {
                Layout.fillWidth: true
                // Beside the laurels a long word shrinks rather than breaking in two.
                fontSizeMode: Text.HorizontalFit
                text: root.group.RewardGroupText
                wrapMode: Text.WordWrap
            }
            ArenaRewardView {
                reward: root.group.RewardGroupView
                size: (root.implicitHeight - 56) * (reward?.IsRewardTextVisible ? 0.75 : 1)

                Icon {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.left
                    name: "search"
                    size: Theme.iconSmall
                    visible: root.group.IsButtonInteractable
                }
            }
        }
    }
}
