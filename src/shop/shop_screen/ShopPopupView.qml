import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupView {
    id: root

    bounceEffectEnabled: false

    Backdrop {
    }

    InputBlocker {
    }

    IconButton {
        objectName: "closeButton"
        x: Theme.gap
        y: (Theme.titleBarHeight - height) / 2
        icon: "close"
        onClicked: root.close()
    }

    ShopContent {
        anchors.fill: parent
        anchors.topMargin: Theme.titleBarHeight + Theme.gapSmall
        shop: root
    }
}
