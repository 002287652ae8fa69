import QtQuick

NumberAnimation {
    property: "opacity"
}
