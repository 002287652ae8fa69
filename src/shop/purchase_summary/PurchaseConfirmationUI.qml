import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit
import Chess.Account

// What a screen can lay over itself around a purchase: a cover, a spinner, and two dialogs for afterwards.
Item {
    property alias overlayVisible: overlay.visible
    property alias loadingIndicatorVisible: spinner.visible
    readonly property alias purchaseSummaryDialog: summary
    readonly property alias prizePopup: prize
    // The screen's gold counter, for it to animate after the purchase.
    property HeaderCoinAnimation goldIndicator

    anchors.fill: parent

    Rectangle {
        id: overlay

        anchors.fill: parent
        color: Theme.scrim
        visible: false

        InputBlocker {
        }
    }

    LoadingIndicator {
        id: spinner

        anchors.centerIn: parent
        size: 180
        visible: false
    }

    PurchaseSummaryPopup {
        id: summary
    }

    DialogFrame {
        id: prize

        onDismissed: hide()
    }
}
