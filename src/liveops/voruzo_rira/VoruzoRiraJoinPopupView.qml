import QtQuick
import Chess.Ui.Framework

EventJoinPopup {
    picture: "events/race_banner"
    ribbonColor: Theme.orange
}
