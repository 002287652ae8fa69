import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Its holder calls `show()`, and hears `hidden` when the player has read it.
DialogFrame {
    id: root

    onDismissed: hide()
    onVisibleChanged: {
        if (visible)
            viewModel.OnEnable();
    }

    HeadingText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("analysis_gold_return")
    }
    IconText {
        objectName: "goldAmount"
        Layout.alignment: Qt.AlignHCenter
        icon: "gold_pile"
        size: Theme.fontHuge
        text: root.viewState.GoldAmount
    }
    GameButton {
        objectName: "okButton"
        Layout.fillWidth: true
        text: Texts.get("ok")
        onClicked: root.hide()
    }
}
