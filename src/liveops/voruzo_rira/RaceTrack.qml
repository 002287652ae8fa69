import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A racer's squares from the finish down to the start, the pawn on them, and the avatar below.
Item {
    id: root

    // A `RacePawnState`.
    required property var racer
    // How far the pawn's move has come, and the promotion that follows it at the finish, each from 0 to 1.
    property real moved
    property real promoted
    property bool even
    property int length
    property real squareHeight
    readonly property bool moves: racer.Progress !== racer.PreviousProgress
    // At the finish the pawn shrinks away in the first half of this, and a queen grows in the second.
    readonly property real crowning: !racer.IsPodium ? 0 : moves ? promoted : 1

    height: length * squareHeight

    Repeater {
        model: root.length

        Rectangle {
            required property int index
            readonly property bool isDark: (index % 2 === 1) !== root.even
            readonly property color material: index === 0 ? Theme.gold : root.racer.IsPlayer ? Theme.lit(Theme.green) : Theme.sand

            y: index * height
            width: root.width
            height: root.squareHeight
            color: isDark ? Qt.tint(material, Qt.alpha(Theme.wood, root.racer.IsPlayer ? 0.25 : 0.6)) : Theme.lit(material)
        }
    }
    Picture {
        y: root.squareHeight - height / 2
        width: root.width
        height: 24
        fillMode: Picture.Stretch
        source: "events/finish_line"
    }
    Icon {
        objectName: root.racer.IsPlayer ? "playerPawn" : "rivalPawn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - (0.5 + root.racer.PreviousProgress + (root.racer.Progress - root.racer.PreviousProgress) * root.moved) * root.squareHeight - size / 2
        name: "skins/walnut/" + (root.racer.IsWhite ? "white_" : "black_") + (root.crowning >= 0.5 ? "queen" : "pawn")
        scale: Math.abs(1 - 2 * root.crowning) * (1 + (root.moves ? 0.35 * Math.sin(Math.PI * root.moved) : 0))
        size: Math.min(root.width, root.squareHeight) * 0.95
    }
    RacePlayer {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height + Theme.gapSmall
        avatarId: root.racer.AvatarId
        isPlayer: root.racer.IsPlayer
        size: Math.min(root.width - Theme.gapTiny, 104)
    }
}
