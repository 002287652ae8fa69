import QtQuick
import Chess.Ui.Framework

// The root of the window, from the back to the front. Views are put into the layers by their names.
Item {
    Rectangle {
        anchors.fill: parent
        color: Theme.backdropBottom
    }
    Item {
        anchors.bottomMargin: Stage.bannerHeight
        anchors.fill: parent
        objectName: "layer_scene"
    }
    Item {
        anchors.fill: parent
        objectName: "layer_panels"
    }
    Item {
        anchors.fill: parent
        objectName: "layer_dialogs"
    }
    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            objectName: "popupOverlay"
            visible: Stage.ui.isOverlayVisible

            InputBlocker {
                visible: Stage.ui.isOverlayVisible
            }
        }
    }
    Item {
        anchors.fill: parent
        objectName: "layer_popups"
    }
    Item {
        anchors.fill: parent
        objectName: "layer_notices"
    }
    Item {
        anchors.fill: parent
        objectName: "layer_banner"
    }
    LoadingCover {
        anchors.fill: parent
    }
    Item {
        anchors.fill: parent
        objectName: "layer_system"
    }
    Item {
        anchors.fill: parent
        objectName: "layer_alerts"
    }
}
