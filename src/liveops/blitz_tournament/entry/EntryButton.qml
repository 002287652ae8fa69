import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A button with the price of an entry, or a sign that it is free.
GameButton {
    property alias isFree: sign.visible

    Tag {
        id: sign

        objectName: "freeSign"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: -height / 3
        text: Texts.get("free")
    }
}
