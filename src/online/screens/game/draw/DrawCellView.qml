import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A message about a draw that slides in above the board. Its children are its buttons.
SlidingCard {
    default property alias buttons: row.data
    property bool isShown: false
    property alias text: description.text

    anchors.horizontalCenter: parent.horizontalCenter
    width: 1000
    height: card.height
    interactiveWhileEntering: false
    // Driven by the state, so a second request to hide a leaving card changes nothing: it goes on leaving
    // from where it is instead of jumping back into view to slide out again.
    onIsShownChanged: isShown ? show() : hide()

    data: Card {
        id: card

        width: parent.width
        spacing: Theme.gapSmall

        LineText {
            id: description

            Layout.fillWidth: true
            centered: true
        }
        RowLayout {
            id: row

            spacing: Theme.gap
        }
    }
}
