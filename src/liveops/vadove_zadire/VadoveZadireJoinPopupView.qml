import QtQuick
import Chess.Ui.Framework

EventJoinPopup {
    picture: "events/islands_banner"
    ribbonColor: Theme.blue
}
