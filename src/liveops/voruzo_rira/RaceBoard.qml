import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One track for each racer, run upwards. The pawns move first; then the chests slide to the new leaders.
Item {
    id: root

    // A `RaceBoardState`.
    required property var board
    readonly property alias movement: movement
    readonly property int promotionTime: 400
    readonly property int chestTimePerTrack: 200
    readonly property real chestRow: 140
    readonly property real trackWidth: (width - 2 * Theme.outline) / board.PawnStates.length
    readonly property real squareHeight: 690 / board.RaceTrackLength
    readonly property int pawnsEnd: board.PawnStates.reduce((end, pawn, track) => pawn.Progress === pawn.PreviousProgress ? end : Math.max(end, movement.startOf(track) + movement.hopTime + (pawn.IsPodium ? promotionTime : 0)), movement.startOf(0))

    function slideTime(chest) {
        return chestTimePerTrack * Math.abs(chest.CurrentTrackIndex - chest.PreviousTrackIndex);
    }

    implicitHeight: tracks.y + tracks.height + 136

    BoardMovement {
        id: movement

        duration: root.pawnsEnd + Math.max(...root.board.PrizeChestStates.map(root.slideTime))
    }
    Well {
        width: parent.width
        height: root.chestRow + Theme.radius
    }
    Rectangle {
        id: tracks

        y: root.chestRow
        width: parent.width
        height: root.squareHeight * root.board.RaceTrackLength + 2 * Theme.outline
        color: Theme.ink
        radius: Theme.gapTiny

        Repeater {
            model: KeyedListModel {
                items: root.board.PawnStates
            }

            RaceTrack {
                required property int index
                required property var item

                x: Theme.outline + index * width
                y: Theme.outline
                width: root.trackWidth
                even: index % 2 === 0
                length: root.board.RaceTrackLength
                moved: movement.easedPhase(movement.startOf(index), movement.hopTime)
                promoted: movement.phase(movement.startOf(index) + movement.hopTime, root.promotionTime)
                racer: item
                squareHeight: root.squareHeight
            }
        }
    }
    Repeater {
        model: KeyedListModel {
            items: root.board.PrizeChestStates
        }

        TapArea {
            id: chest

            required property int index
            required property var item
            readonly property real slid: Math.sin(Math.PI / 2 * root.movement.phase(root.pawnsEnd, root.slideTime(item)))
            readonly property real track: item.PreviousTrackIndex + (item.CurrentTrackIndex - item.PreviousTrackIndex) * slid

            objectName: "prizeChest_" + (index + 1)
            x: Theme.outline + track * width
            width: root.trackWidth
            height: root.chestRow
            onTapped: bubble.toggle(x + width / 2, item)

            PrizeChest {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                place: chest.index + 1
                size: Math.min(parent.width * 1.06, parent.height)
            }
        }
    }
    RacePrizeBubble {
        id: bubble

        y: root.chestRow + Theme.gapSmall
    }
}
