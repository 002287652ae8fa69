import QtQuick
import Chess.Ui.Framework

// The same card as a `PopupFrame`, for a dialog.
DialogView {
    id: root

    default property alias rows: card.rows
    // Items drawn behind the card, such as rays.
    property alias behind: backstage.data
    property alias title: card.title
    property alias ribbonColor: card.ribbonColor
    property alias closeVisible: card.closeVisible
    property alias spacing: card.spacing
    property alias padding: card.padding
    property alias cardWidth: card.width
    readonly property alias cardItem: card
    // Whether a tap beside the card dismisses it too. The back key never does: being modal, the card only keeps
    // it from the screen behind.
    property bool dismissible: true

    signal dismissed

    onBackgroundTapped: {
        if (dismissible)
            dismissed();
    }

    content: [
        Item {
            id: backstage

            anchors.fill: parent
        },
        PopupCard {
            id: card

            anchors.centerIn: parent
            anchors.verticalCenterOffset: headroom / 2
            scale: Math.min(1, root.height / (height + 2 * headroom + Theme.gapLarge))
            onCloseClicked: root.dismissed()
        }
    ]
}
