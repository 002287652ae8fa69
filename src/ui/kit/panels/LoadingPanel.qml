import QtQuick
import Chess.Ui.Framework

View {
    modal: true
    stageLayer: "notices"

    FullscreenProgressBarView {
    }
}
