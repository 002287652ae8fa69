import QtQuick
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

// The home screen's clans tab.
View {
    id: root

    observeChangesManually: true

    DisplayText {
        objectName: "clansTitle"
        x: Theme.gap
        width: 310
        height: Theme.titleBarHeight - Theme.lip
        shrinks: true
        text: Texts.get("shop_tab_clans_title")
    }
    Item {
        y: Theme.titleBarHeight
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1200) - 2 * Theme.gap
        height: parent.height - y - Theme.gap

        Loader {
            anchors.fill: parent
            active: root.viewState.Content === "UnlockPanel"

            sourceComponent: ClanUnlockPanelView {
            }
        }
        Loader {
            anchors.fill: parent
            active: root.viewState.Content === "ClanList"

            sourceComponent: ClanListView {
            }
        }
        Loader {
            anchors.fill: parent
            active: root.viewState.Content === "UserPanel"

            sourceComponent: ClanUserPanelView {
            }
        }
    }
}
