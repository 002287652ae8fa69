import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    component Pile: Icon {
        property alias text: amount.text

        size: Theme.iconLarge

        DisplayText {
            id: amount

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height * 0.6
            width: parent.width
            size: Theme.fontHuge
        }
    }

    ribbonColor: Theme.violet
    title: Texts.get("heart_migration_title")
    onDismissed: viewModel.RequestPopupClose()

    BodyText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("heart_migration_description")
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gapLarge
        spacing: Theme.gapLarge

        Pile {
            objectName: "heartAmountText"
            name: "home/heart"
            text: root.viewState.HeartAmount
        }
        Icon {
            name: "arrow_right"
        }
        Pile {
            objectName: "energyAmountText"
            name: "energy"
            text: root.viewState.EnergyAmount
        }
    }
    GameButton {
        objectName: "claimButton"
        Layout.fillWidth: true
        text: Texts.get("claim")
        onClicked: root.viewModel.RequestPopupClose()
    }
}
