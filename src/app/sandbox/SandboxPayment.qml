import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

SandboxSheet {
    id: root

    function answer(name) {
        sandbox.viewModel.AnswerPayment(name);
    }

    objectName: "paymentSheet"
    icon: "tab_shop"
    note: Texts.get("sandbox_store_note")
    title: Texts.get("sandbox_store_title")

    Divider {
        Layout.fillWidth: true
    }

    RowLayout {
        LineText {
            Layout.fillWidth: true
            text: root.sandbox.viewState.ProductId.split("_").slice(1).join(" ").toUpperCase()
        }

        LineText {
            objectName: "paymentPrice"
            size: Theme.fontTitle
            text: root.sandbox.viewState.Price
        }
    }

    GameButton {
        objectName: "payButton"
        Layout.fillWidth: true
        busy: root.sandbox.viewState.IsProcessing
        text: Texts.get("sandbox_store_pay")
        onClicked: root.answer("Pay")
    }

    RowLayout {
        enabled: !root.sandbox.viewState.IsProcessing
        spacing: Theme.gapSmall

        Choice {
            objectName: "payLateButton"
            text: Texts.get("sandbox_store_late")
            onClicked: root.answer("PayLate")
        }

        Choice {
            objectName: "declinePaymentButton"
            text: Texts.get("sandbox_store_decline")
            onClicked: root.answer("Decline")
        }

        Choice {
            objectName: "cancelPaymentButton"
            text: Texts.get("cancel")
            onClicked: root.answer("Cancel")
        }
    }

    component Choice: GameButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        color: Theme.teal
        size: Theme.fontBody
    }
}
