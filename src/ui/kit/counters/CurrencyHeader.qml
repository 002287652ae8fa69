import QtQuick
import Chess.Ui.Framework

// A balance: icon, counting number and a plus that leads to the shop.
// Below `rechargeableEnergy` it reads "5/8", and `timerText` hangs under it.
TapArea {
    id: root

    property string icon: "gold"
    property alias value: count.value
    property alias animated: count.animated
    property int rechargeableEnergy: 0
    property string timerText
    readonly property alias counter: count
    // Where flying coins land.
    readonly property alias iconItem: coin
    readonly property string text: count.shown < rechargeableEnergy ? count.shown + "/" + rechargeableEnergy : count.shown

    function pulse() {
        pulsing.start();
    }

    function resetIconSize() {
        pulsing.stop();
        coin.scale = 1;
    }

    function showUsed(amount, callback) {
        used.show(amount, callback);
    }

    implicitWidth: 340
    implicitHeight: 104
    scale: pressed ? 0.96 : 1

    LabelAnimation {
        id: count
    }
    Chip {
        objectName: "timerPanel"
        anchors.horizontalCenter: pill.horizontalCenter
        y: pill.y + pill.height - Theme.gapTiny
        size: Theme.fontCaption - 4
        text: root.timerText
        visible: root.timerText !== ""
    }
    Rectangle {
        id: pill

        readonly property bool isLight: false

        anchors.fill: parent
        anchors.margins: 11
        anchors.leftMargin: coin.width / 3
        border.color: Theme.ink
        border.width: Theme.outline
        color: Theme.night
        radius: height / 2

        LineText {
            objectName: "balanceText"
            anchors.fill: parent
            anchors.leftMargin: coin.width * 0.72
            anchors.rightMargin: plus.width
            centered: true
            size: Theme.fontBody + 2
            text: root.text
        }
    }
    // Only fades while the header takes no taps, so that the number keeps its place.
    Icon {
        id: plus

        objectName: "addIcon"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "add"
        opacity: root.enabled ? 1 : 0
        size: root.height * 0.8
    }
    Icon {
        id: coin

        name: root.icon
        size: root.height
    }
    CurrencyUsedIndicator {
        id: used

        anchors.horizontalCenter: pill.horizontalCenter
        y: root.height + Theme.gapLarge
    }
    SequentialAnimation {
        id: pulsing

        ScaleTo {
            target: coin
            from: 2
            to: 1
            duration: 100
        }
        ScaleTo {
            target: coin
            to: 2
            duration: 100
        }
        PropertyAction {
            target: coin
            property: "scale"
            value: 1
        }
    }
}
