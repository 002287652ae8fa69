import QtQuick
import Chess.Ui.Framework

// A bold number that counts to each new `value`.
LineText {
    property alias value: count.value
    property alias animated: count.animated
    property alias duration: count.duration
    readonly property alias counter: count

    text: count.shown

    LabelAnimation {
        id: count
    }
}
