import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The eight on the left, each stage further right, and the champion at the end.
Item {
    id: root

    // A `TournamentBracketViewState`.
    required property var bracket
    readonly property real rowPitch: 140
    readonly property real columnPitch: 250

    implicitWidth: 3 * columnPitch + champion.size
    implicitHeight: 8 * rowPitch

    Repeater {
        model: KeyedListModel {
            items: root.bracket.Items
        }

        Item {
            id: entry

            required property int index
            required property var item
            readonly property int stage: index < 8 ? 0 : index < 12 ? 1 : 2
            readonly property int row: index - [0, 8, 12][stage]
            readonly property real pitch: root.rowPitch * (1 << stage)
            readonly property bool hasWon: item.Status === "WON"

            x: stage * root.columnPitch
            y: (row + 0.5) * pitch
            z: hasWon ? 1 : 0

            // To the slot that the winner of the pair takes. The lower one of a pair is the upper's mirror image.
            Item {
                id: line

                readonly property real thickness: 8
                readonly property real bend: (face.size + root.columnPitch) / 2
                readonly property color color: entry.hasWon ? Theme.gold : Theme.slate

                opacity: entry.item.Status === "LOST" ? 0.4 : 1

                transform: Scale {
                    yScale: entry.row % 2 === 0 ? 1 : -1
                }

                Repeater {
                    model: [Qt.rect(face.size, 0, line.bend - face.size, line.thickness), Qt.rect(line.bend, 0, line.thickness, entry.pitch / 2), Qt.rect(line.bend, entry.pitch / 2, root.columnPitch - line.bend, line.thickness)]

                    Rectangle {
                        required property rect modelData

                        x: modelData.x
                        y: modelData.y - line.thickness / 2
                        width: modelData.width
                        height: modelData.height
                        color: line.color
                    }
                }
            }
            TournamentBracketItemView {
                id: face

                objectName: "bracketSlot_" + entry.index
                y: -size / 2
                rewardIcon: entry.stage === 2 ? "gold_pile" : "gold"
                slot: entry.item
            }
        }
    }
    Rays {
        anchors.centerIn: champion
        z: -1
        size: 560
        visible: !champion.isReward
    }
    Icon {
        anchors.bottom: champion.top
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: champion.horizontalCenter
        name: "trophy"
        size: 190
    }
    TournamentBracketItemView {
        id: champion

        objectName: "champion"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        z: 2
        rewardIcon: "gold_sack"
        size: 220
        slot: root.bracket.Champion
    }
}
