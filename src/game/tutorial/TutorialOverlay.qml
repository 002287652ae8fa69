import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Chess.Ui.Framework
import Chess.Ui.Kit

// Draws what the `TutorialController` asks for over its parent, in which it finds the targets.
View {
    id: root

    readonly property real holeRadius: Theme.radiusSmall
    readonly property bool isDialogShown: viewState.IsDialogShown
    readonly property rect buttonHole: {
        const button = rectOf(viewState.CopiedButton);
        // With room for the tag on top of it.
        return Qt.rect(button.x - Theme.gap, button.y - Theme.gapLarge, button.width + 2 * Theme.gap, button.height + Theme.gapLarge + Theme.gapSmall);
    }
    readonly property var holes: viewState.TransparentAreas.map(name => rectOf(name)).concat(viewState.CopiedButton ? [buttonHole] : [])
    // Changes whenever the targets may have moved.
    property int layoutCount: 0
    readonly property string liftedLook: viewState.CopiedButton + " " + viewState.CopiedButtonTextColor
    // The lifted button whose texts took the tutorial's colour.
    property Item _recoloured: null

    function find(name, item) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(name, item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    // Hidden, it looks for nothing: a search follows every item that it passes, and the screen's items come and
    // go in numbers as it is built or taken apart.
    function rectOf(name) {
        const item = name && parent && visible && layoutCount >= 0 ? find(name, parent) : null;
        return item ? mapFromItem(item, 0, 0, item.width, item.height) : Qt.rect(width / 2, height / 2, 0, 0);
    }

    function placeOf(placement) {
        const target = placement.Target === viewState.CopiedButton ? buttonHole : rectOf(placement.Target);
        return Qt.point(target.x + target.width * (1 + placement.OffsetX) / 2, target.y + target.height * (1 - placement.OffsetY) / 2);
    }

    function centreOf(name) {
        const target = rectOf(name);
        return Qt.point(target.x + target.width / 2, target.y + target.height / 2);
    }

    function outlineOf(hole) {
        const r = Math.min(holeRadius, hole.width / 2, hole.height / 2);
        const corner = (x, y) => `a${r} ${r} 0 0 1 ${x * r} ${y * r}`;
        const w = hole.width - 2 * r;
        const h = hole.height - 2 * r;
        return `M${hole.x + r} ${hole.y}h${w}${corner(1, 1)}v${h}${corner(-1, 1)}h${-w}${corner(-1, -1)}v${-h}${corner(1, -1)}z`;
    }

    function remeasure() {
        ++layoutCount;
    }

    // A lifted button that can recolour its texts, with `textColorOverride`, takes the tutorial's colour for them.
    function recolour() {
        if (_recoloured)
            _recoloured.textColorOverride = "transparent";
        const button = viewState.CopiedButtonTextColor !== "" && parent ? find(viewState.CopiedButton, parent) : null;
        _recoloured = button && button.textColorOverride !== undefined ? button : null;
        if (_recoloured)
            _recoloured.textColorOverride = viewState.CopiedButtonTextColor;
    }

    anchors.fill: parent
    visible: viewState.IsActive
    z: 100

    onHeightChanged: Qt.callLater(remeasure)
    onLiftedLookChanged: recolour()
    onIsDialogShownChanged: isDialogShown ? dialog.show() : dialog.hide()
    onVisibleChanged: Qt.callLater(remeasure)
    onWidthChanged: Qt.callLater(remeasure)
    Component.onCompleted: {
        if (isDialogShown)
            dialog.show();
    }
    Component.onDestruction: {
        if (_recoloured)
            _recoloured.textColorOverride = "transparent";
    }

    Item {
        anchors.fill: parent
        visible: root.viewState.HasBackground

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.scrim
                fillRule: ShapePath.OddEvenFill
                strokeWidth: -1

                PathSvg {
                    path: `M0 0H${root.width}V${root.height}H0z` + root.holes.map(hole => root.outlineOf(hole)).join("")
                }
            }
        }

        Repeater {
            model: root.holes.length

            Rectangle {
                required property int index
                readonly property rect hole: root.holes[index] ?? Qt.rect(0, 0, 0, 0)

                x: hole.x - 3
                y: hole.y - 3
                width: hole.width + 6
                height: hole.height + 6
                border.color: Theme.gold
                border.width: 6
                color: "transparent"
                radius: root.holeRadius + 3
            }
        }

        InputBlocker {
            objectName: "tutorialBackground"

            containmentMask: QtObject {
                function contains(at: point): bool {
                    return !root.holes.some(hole => at.x >= hole.x && at.x < hole.x + hole.width && at.y >= hole.y && at.y < hole.y + hole.height);
                }
            }
        }
    }

    MouseArea {
        objectName: "tutorialButton"
        x: root.buttonHole.x
        y: root.buttonHole.y
        width: root.buttonHole.width
        height: root.buttonHole.height
        visible: root.viewState.CopiedButton !== ""
        onClicked: mouse => {
            const button = root.find(root.viewState.CopiedButton, root.parent);
            root.viewModel.PressCopiedButton();
            button.clicked(mouse);
        }
    }

    TutorialArrowAnimator {
        id: arrow

        readonly property point place: root.placeOf(root.viewState.Arrow)

        objectName: "tutorialArrow"
        x: place.x - width / 2
        y: place.y - height
        rotation: -root.viewState.Arrow.Rotation
        visible: root.viewState.Arrow.Target !== ""
    }

    Pop {
        id: dialog

        readonly property var placement: root.viewState.Panel
        readonly property real edge: root.placeOf(placement).y - placement.OffsetY * (placement.AdditionalDistance + (placement.IncludesArrowSize ? arrow.height : 0))
        readonly property real wantedY: placement.Target === "" ? (root.height - height) / 2 : placement.OffsetY < 0 ? edge : edge - height

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.titleBarHeight, Math.min(root.height - height, wantedY))
        width: Theme.popupWidth
        height: card.height

        Card {
            id: card

            width: parent.width
            padding: Theme.margin
            spacing: Theme.gap
            visible: root.viewState.MessageKey !== ""

            RowLayout {
                spacing: Theme.gap

                Icon {
                    name: "hint"
                    size: Theme.touchSize
                }

                BodyText {
                    objectName: "tutorialText"
                    Layout.fillWidth: true
                    text: root.viewState.MessageKey ? Texts.get(root.viewState.MessageKey) : ""
                }
            }

            GameButton {
                objectName: "tutorialOkButton"
                Layout.fillWidth: true
                text: root.viewState.ButtonKey ? Texts.get(root.viewState.ButtonKey) : ""
                visible: root.viewState.ButtonKey !== ""
                onClicked: root.viewModel.PressOk()
            }
        }
    }

    TutorialHandAnimator {
        id: hand

        function play() {
            animateHandTap(root.centreOf(root.viewState.HandFrom), root.centreOf(root.viewState.HandTo), true);
        }

        visible: root.viewState.HandTo !== ""
        onCompleted: handRestart.restart()
        onVisibleChanged: visible ? play() : handRestart.stop()

        Delay {
            id: handRestart

            time: root.viewState.HandRestartDelayMs
            onFinished: hand.play()
        }
    }
}
