import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The prize pool over a sea with six islands, which the participants glide across from the bottom up.
Item {
    id: root

    // An `IslandBoardState`.
    required property var board
    readonly property alias movement: movement
    // Where one may stand on each island: its centre and its extent, in the units of the sea's picture.
    readonly property var islands: [Qt.rect(290, 800, 360, 110), Qt.rect(710, 690, 200, 70), Qt.rect(420, 550, 200, 70), Qt.rect(165, 385, 160, 60), Qt.rect(430, 275, 160, 60), Qt.rect(690, 185, 190, 40)]

    function pointOf(point) {
        const island = islands[point.Place];
        return Qt.point(island.x + point.X * island.width, island.y + point.Y * island.height);
    }
    function timeOf(pawn) {
        return movement.hopTime * (pawn.IsEliminated ? 1 : pawn.Path.length - 1);
    }

    implicitHeight: sea.y + sea.height

    BoardMovement {
        id: movement

        duration: root.board.PawnStates.reduce((end, pawn, index) => root.timeOf(pawn) > 0 ? Math.max(end, startOf(index) + root.timeOf(pawn)) : end, startOf(0))
    }
    Well {
        id: pool

        width: parent.width
        height: 110

        PrizeAmounts {
            objectName: "prizePool"
            anchors.centerIn: parent
            energy: root.board.Energy
            gold: root.board.Gold
            size: Theme.fontHeading
        }
    }
    Picture {
        id: sea

        anchors.horizontalCenter: parent.horizontalCenter
        y: pool.height + Theme.gapSmall
        width: 900
        height: 940
        source: "events/islands_map"

        Repeater {
            model: KeyedListModel {
                items: root.board.PawnStates
            }

            RacePlayer {
                required property int index
                required property var item
                readonly property int start: root.movement.startOf(index)
                readonly property int hops: item.Path.length - 1
                readonly property int hop: Math.max(0, Math.min(hops - 1, Math.floor((root.movement.time - start) / root.movement.hopTime)))
                readonly property real flown: hops > 0 ? root.movement.easedPhase(start + hop * root.movement.hopTime, root.movement.hopTime) : 0
                readonly property point from: root.pointOf(item.Path[hop])
                readonly property point to: root.pointOf(item.Path[Math.min(hop + 1, hops)])

                x: from.x + (to.x - from.x) * flown - size / 2
                y: from.y + (to.y - from.y) * flown - size * 0.7
                z: isPlayer ? sea.height : y
                objectName: isPlayer ? "playerPawn" : ""
                avatarId: item.AvatarId
                isPlayer: item.IsPlayer
                opacity: item.IsEliminated ? 1 - root.movement.easedPhase(start, root.movement.hopTime) : 1
                size: isPlayer ? 100 : 70
            }
        }
    }
}
