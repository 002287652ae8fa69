import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The scene above a summary's title: the winner is crowned, the loser's king falls, or two kings meet.
Item {
    id: root

    // "Win", "Lose" or "Draw".
    property string result
    // A `PlayerAvatarViewState`.
    property var avatar
    property bool shown: true
    // The scene may start before the winner steps in.
    property bool sceneShown: shown
    property bool instant: false
    readonly property real _kingSize: 340

    // The part of the scene between two moments of it, from 0 to 1.
    function _phase(start, end) {
        return Math.max(0, Math.min(1, (scene.value - start) / (end - start)));
    }

    implicitWidth: Theme.popupWidth
    implicitHeight: result === "Win" ? 440 : 320

    Reveal {
        id: scene

        duration: 1400
        instant: root.instant
        shown: root.sceneShown
    }
    Reveal {
        id: entrance

        bounces: true
        duration: 400
        instant: root.instant
        shown: root.shown
    }
    Item {
        x: root.width / 2
        y: root.height - 170
        visible: root.result === "Win"

        Rays {
            anchors.centerIn: parent
            opacity: 0.75
            scale: root._phase(0, 0.6)
            size: 1300
        }
        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            name: "laurels"
            scale: root._phase(0.2, 0.7)
            size: 600
            transformOrigin: Item.Bottom

            AnimateGoldParticles {
                count: 8
                size: Theme.icon
            }
        }
        PlayerAvatarView {
            objectName: "winnerAvatar"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 237 * (1 - entrance.value)
            opacity: entrance.value
            size: 280
            viewState: root.avatar
        }
        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -200 - 220 * (1 - root._phase(0.6, 0.95))
            name: "crown"
            opacity: root._phase(0.6, 0.75)
            size: 190
        }
    }
    // Lifts the black king off the dark overlay.
    Rays {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60
        opacity: entrance.value * 0.55
        size: 1000
        tint: root.result === "Draw" ? Theme.teal : Theme.slate
        turnTime: 60000
        visible: root.result !== "Win"
    }
    Repeater {
        model: root.result === "Win" ? [] : ["white", "black"]

        Icon {
            required property int index
            required property string modelData
            readonly property int side: index === 0 ? -1 : 1
            readonly property real fall: root.result === "Lose" && index === 0 ? Math.pow(root._phase(0.55, 1), 2) : 0

            x: (root.width - size) / 2 + side * (120 + 200 * (1 - root._phase(0, 0.55))) - 130 * fall * side
            y: root.height - size + 36 - 62 * fall
            name: "qrc:/art/skins/walnut/" + modelData + "_king.svg"
            opacity: entrance.value
            rotation: root.result === "Draw" ? -7 * side * root._phase(0.55, 1) : -74 * fall
            size: root._kingSize
            transformOrigin: Item.Bottom
        }
    }
}
