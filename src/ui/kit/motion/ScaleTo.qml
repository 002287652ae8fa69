import QtQuick

NumberAnimation {
    property: "scale"
}
