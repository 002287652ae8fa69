import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A tile of the gold and energy tabs: an amount over its treasure, and room for a button below.
Slab {
    id: root

    required property var offer
    property alias hops: treasure.hops
    property int animationTurn: 0
    readonly property color accent: offer.Currency === "MONEY" ? Theme.amber : Theme.violet

    implicitHeight: 466
    lip: 10

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: Theme.touchSize + Theme.gapSmall + Theme.gapTiny
        anchors.margins: 10
        radius: Theme.radius - 12

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(root.accent, 0.12)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(root.accent, 0.55)
            }
        }
    }

    HoppingPicture {
        id: treasure

        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        firstDelay: root.animationTurn * hopTime
        hops: false
        name: root.offer.Picture
        size: 160
    }

    DisplayText {
        objectName: "amount"
        x: Theme.gapSmall
        y: 186
        width: parent.width - 2 * x
        size: Theme.fontHeading
        text: root.offer.CurrencyAmount
    }
}
