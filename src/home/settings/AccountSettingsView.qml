import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    component RowButton: GameButton {
        implicitWidth: 260
        implicitHeight: Theme.touchSize
        color: Theme.teal
        size: Theme.fontBody
    }

    implicitHeight: card.height

    Card {
        id: card

        width: parent.width

        SettingRow {
            objectName: "personalizeAdsPanel"
            icon: "privacy"
            text: Texts.get("settings_personalized_ads_title")
            visible: root.viewState.ConsentEnabled

            RowButton {
                objectName: "personalizedAdsButton"
                text: Texts.get("consent_manage")
                onClicked: root.viewModel.RequestConsentChange()
            }
        }
        SettingRow {
            objectName: "transferAccountRoot"
            icon: "share"
            text: Texts.get("account_transfer_title")
            visible: root.viewState.TransferAccountEnabled

            RowButton {
                objectName: "transferAccountButton"
                enabled: root.viewState.HasAccount
                text: Texts.get("export")
                onClicked: root.viewModel.RequestAccountTransferPopup()
            }
            RowButton {
                objectName: "pasteTransferCodeButton"
                text: Texts.get("import")
                onClicked: root.viewModel.RequestAccountPasteCodePopup()
            }
        }
        SettingRow {
            icon: "trash"
            isLast: true
            text: Texts.get("delete_account")

            RowButton {
                objectName: "deleteAccountButton"
                color: Theme.red
                enabled: root.viewState.HasAccount
                text: Texts.get("remove_button")
                onClicked: root.viewModel.RequestDeleteAccountPopup()
            }
        }
    }
}
