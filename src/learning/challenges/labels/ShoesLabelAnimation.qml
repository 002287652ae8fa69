import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// "12/400" beside a shoe; the first number counts to each new `value`.
Chip {
    property alias value: count.value
    property int availableShoes: 0

    icon: "challenges/shoe"
    text: count.shown + "/" + availableShoes

    LabelAnimation {
        id: count
    }
}
