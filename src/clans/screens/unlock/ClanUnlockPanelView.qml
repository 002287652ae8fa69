import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    Card {
        anchors.centerIn: parent
        width: Theme.popupWidth
        padding: Theme.gapLarge
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            implicitHeight: 380

            Repeater {
                model: [-1, 1, 0]

                Icon {
                    required property int modelData

                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: modelData * 240
                    name: Pictures.clanLogo(2 + modelData)
                    rotation: modelData * 12
                    size: modelData === 0 ? 340 : 240
                }
            }
            Icon {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                name: "lock"
                size: 140
            }
        }
        HeadingText {
            objectName: "clanTeaser"
            Layout.fillWidth: true
            centered: true
            text: Texts.get("clan_teaser_description", root.viewState.RequiredGames)
        }
        ProgressBarView {
            objectName: "clanUnlockProgress"
            Layout.fillWidth: true
            text: root.viewState.UnlockProgress
            to: root.viewState.RequiredGames
            value: root.viewState.CurrentGames
        }
        BodyText {
            Layout.fillWidth: true
            centered: true
            muted: true
            text: Texts.get("clan_teaser_details")
        }
    }
}
