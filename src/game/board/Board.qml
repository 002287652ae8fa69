import QtQuick
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

// The board of every mode: it draws a `BoardModel` and tells it what the finger does. Keep it square.
Item {
    id: root

    // Null before the screen has a game, and again while the screen goes.
    property BoardModel model
    property bool interactive: true
    readonly property int size: model?.Size ?? 8
    readonly property real frameWidth: Math.round(width * 0.037)
    readonly property real squareSize: (width - 2 * frameWidth) / size
    readonly property var tiles: model?.Tiles ?? []
    readonly property var paints: model?.Paints ?? []
    readonly property var fieldPictures: model?.FieldPictures ?? []
    readonly property var overlays: model?.Overlays
    readonly property var skin: model?.CurrentSkin
    readonly property bool isMap: model?.IsMap ?? false

    // The item that covers a tile, for pointing at it.
    function squareAt(tileIndex) {
        return squares.itemAt(tileIndex);
    }
    // The middle of a tile, in squares.
    function placeOf(tileIndex) {
        return tiles[tileIndex]?.place ?? Qt.point(0, 0);
    }
    function _squareNameAt(point) {
        const turn = value => model?.IsTurned ? size - 1 - Math.floor(value) : Math.floor(value);
        return String.fromCharCode(97 + turn(point.x)) + (size - turn(point.y));
    }

    implicitWidth: 1080
    implicitHeight: width

    BoardFrame {
        anchors.fill: parent
        hasCoordinates: !root.isMap
        isTurned: root.model?.IsTurned ?? false
        size: root.size
        skin: root.skin
        thickness: root.frameWidth
    }
    MouseArea {
        id: field

        function inSquares(mouse) {
            return Qt.point(mouse.x / root.squareSize, mouse.y / root.squareSize);
        }

        anchors.fill: parent
        anchors.margins: root.frameWidth
        acceptedButtons: root.interactive ? Qt.LeftButton : Qt.NoButton
        preventStealing: true

        onCanceled: root.model?.Input.Cancel()
        onPositionChanged: mouse => root.model?.Input.Move(inSquares(mouse))
        onPressed: mouse => root.model?.Input.Press(inSquares(mouse), finger.active)
        onReleased: mouse => root.model?.Input.Release(inSquares(mouse))

        // The area hears a finger as a mouse; this tells the two apart. It sees the press first.
        PointHandler {
            id: finger

            acceptedDevices: PointerDevice.TouchScreen
        }

        Picture {
            anchors.fill: parent
            source: root.isMap ? "" : root.skin?.BoardSkin ?? ""
        }
        Repeater {
            id: squares

            model: root.tiles.length

            BoardSquare {
                required property int index
                readonly property var tile: root.tiles[index]

                objectName: "square_" + (tile?.name ?? "")
                color: root.isMap && root.skin ? (tile?.isLight ? root.skin.LightSquare : root.skin.DarkSquare) : "transparent"
                fieldPicture: root.fieldPictures[index] ?? ""
                isOverPieces: root.paints[index]?.IsOverPieces ?? false
                mark: root.paints[index]?.Image ?? ""
                markLayer: marksOverPieces
                place: root.placeOf(index)
                squareSize: root.squareSize
            }
        }
        Picture {
            readonly property int tile: root.overlays?.DragTile ?? -1

            objectName: "dragTarget"
            x: root.placeOf(tile).x * root.squareSize - width / 2
            y: root.placeOf(tile).y * root.squareSize - height / 2
            width: root.squareSize * 1.7
            height: width
            source: "markers/drag_target"
            visible: tile >= 0
        }
        Repeater {
            model: root.model?.Pieces ?? null

            BoardPiece {
                // Such as "piece_white_knight_g1", so that a driver can read the position.
                objectName: `piece_${picture.replace(/^.*\/|\.svg$/g, "")}_${root._squareNameAt(place)}`
                z: isRaised ? 5 : 1
                squareSize: root.squareSize
            }
        }
        Item {
            id: marksOverPieces

            z: 2
        }
        Repeater {
            model: ["FirstArrow", "SecondArrow"]

            ArrowRenderer {
                required property string modelData
                readonly property var arrow: root.overlays ? root.overlays[modelData] : null

                objectName: "board" + modelData
                z: 3
                origin: root.placeOf(arrow?.From)
                source: arrow?.Picture ?? ""
                squareSize: root.squareSize
                target: root.placeOf(arrow?.To)
            }
        }
        Repeater {
            model: ["BestMoveIndicator", "PlayerMoveIndicator"]

            Picture {
                required property string modelData
                readonly property var indicator: root.overlays ? root.overlays[modelData] : null
                readonly property point offset: indicator?.Offset ?? Qt.point(0, 0)

                objectName: "board" + modelData
                x: (root.placeOf(indicator?.Tile).x + offset.x) * root.squareSize - width / 2
                y: (root.placeOf(indicator?.Tile).y + offset.y) * root.squareSize - height / 2
                z: 4
                width: root.squareSize * 0.65
                height: width
                scale: 0.8
                source: indicator?.Icon ?? ""
                visible: source !== ""
            }
        }
    }
    Component {
        id: burst

        CaptureBurst {
            z: 6
            squareSize: root.squareSize
        }
    }
    Connections {
        function onCaptureShown(place, animation) {
            burst.createObject(field, {
                    "place": Qt.point(place.x, place.y),
                    "particle": animation.Particle,
                    "color": animation.Color
                });
        }

        target: root.model
    }
}
