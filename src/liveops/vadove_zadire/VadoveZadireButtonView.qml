import QtQuick

EventButton {
    buttonName: "islandsButton"
    picture: "events/islands_logo"
}
