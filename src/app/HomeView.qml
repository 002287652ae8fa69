import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The scene on which start-up ends.
View {
    Backdrop {
    }
    Picture {
        anchors.centerIn: parent
        source: "brand/logo"
    }
}
