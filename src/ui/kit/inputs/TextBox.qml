import QtQuick
import Chess.Ui.Framework

// A one-line text field, with a message below it while `error` is set.
FocusScope {
    id: root

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    property string placeholder
    property string icon
    property string error

    // The player changed the text.
    signal edited(string text)
    signal accepted
    signal editingFinished

    implicitWidth: 600
    implicitHeight: box.height + (error !== "" ? errorText.height + Theme.gapTiny : 0)

    Rectangle {
        id: box

        readonly property bool isLight: true

        width: parent.width
        height: Theme.touchSize
        border.color: root.error !== "" ? Theme.red : input.activeFocus ? Theme.teal : Theme.ink
        border.width: Theme.outline
        color: root.readOnly ? Theme.sand : Theme.white
        radius: Theme.radius

        Icon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 64
            visible: root.icon !== ""
        }
        TextInput {
            id: input

            anchors.fill: parent
            anchors.leftMargin: root.icon !== "" ? 112 : Theme.radius
            anchors.rightMargin: Theme.radius
            clip: true
            color: Theme.textOnLight
            focus: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody + 4
            font.weight: Font.Bold
            selectByMouse: true
            selectedTextColor: Theme.ink
            selectionColor: Theme.highlight
            verticalAlignment: TextInput.AlignVCenter
            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onTextEdited: root.edited(text)

            LineText {
                anchors.fill: parent
                font.weight: Font.Medium
                muted: true
                text: root.placeholder
                visible: input.displayText === ""
            }
        }
    }
    BodyText {
        id: errorText

        objectName: "errorText"
        x: Theme.gapSmall
        y: box.height + Theme.gapTiny
        width: parent.width - 2 * x
        danger: true
        size: Theme.fontCaption + 4
        text: root.error
        visible: root.error !== ""
    }
}
