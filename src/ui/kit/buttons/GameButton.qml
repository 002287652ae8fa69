import QtQuick
import Chess.Ui.Framework

// The chunky button. While `busy` it shows only a spinner and takes no taps; a price of 0 is not shown, nor
// then its `priceCaption`.
TapArea {
    id: root

    property string text
    property string icon
    property color color: Theme.green
    property int size: height >= Theme.mainButtonHeight ? Theme.fontTitle : Theme.fontButton
    property int goldPrice: 0
    // Whether the gold price shows its coin.
    property bool goldCoin: true
    property int energyPrice: 0
    property string priceCaption
    property bool busy: false
    property bool shimmering: false
    property alias badgeCount: badge.count
    property alias badgeMarked: badge.marked
    readonly property real _sides: 2 * Theme.gap + 2 * Theme.outline
    readonly property real _extras: (picture.visible ? picture.width + row.spacing : 0) + (prices.visible ? prices.width + row.spacing : 0)

    implicitWidth: Math.max(320, naturalLabel.width + _extras + _sides + Theme.gap)
    implicitHeight: Theme.buttonHeight

    TextMetrics {
        id: naturalLabel

        font: label.font
        text: root.text
    }
    Slab {
        anchors.fill: parent
        color: root.enabled ? root.color : Theme.slate
        glossy: root.enabled
        sunk: root.pressed || root.busy

        ButtonShimmer {
            isLooped: true
            visible: root.shimmering && root.enabled && !root.busy
        }
        Row {
            id: row

            anchors.centerIn: parent
            height: parent.height
            opacity: root.enabled ? 1 : 0.7
            spacing: Theme.gapSmall
            visible: !root.busy

            Icon {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: Math.min(root.size * 1.6, parent.height - Theme.gapSmall)
                visible: root.icon !== ""
            }
            DisplayText {
                id: label

                width: Math.min(naturalLabel.advanceWidth + 2, root.width - root._sides - root._extras)
                height: parent.height - 4
                shrinks: true
                size: root.size
                text: root.text
                visible: root.text !== ""
                wrapMode: Text.WordWrap
            }
            Row {
                id: prices

                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapTiny
                visible: root.goldPrice > 0 || root.energyPrice > 0

                DisplayText {
                    objectName: "priceCaption"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.fontBody
                    text: root.priceCaption
                    visible: root.priceCaption !== ""
                }
                Chip {
                    objectName: "goldPrice"
                    color: Qt.alpha(Theme.ink, 0.7)
                    icon: root.goldCoin ? "gold" : ""
                    text: root.goldPrice
                    visible: root.goldPrice > 0
                }
                Chip {
                    objectName: "energyPrice"
                    color: Qt.alpha(Theme.ink, 0.7)
                    icon: "energy"
                    text: root.energyPrice
                    visible: root.energyPrice > 0
                }
            }
        }
        LoadingIndicator {
            anchors.centerIn: parent
            size: Theme.icon
            tint: Theme.ink
            visible: root.busy
        }
    }
    Badge {
        id: badge
    }
    InputBlocker {
        visible: root.busy
    }
}
