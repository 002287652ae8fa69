import QtQuick

EventButton {
    buttonName: "raceButton"
    picture: "events/race_logo"
}
