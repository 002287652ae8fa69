import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Takes every tap, and the back key, while it is shown.
View {
    modal: true
    stageLayer: "notices"

    InputBlocker {
    }
}
