import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Thanks the player for a purchase. A tap beside it counts as OK, which is reported once for each showing.
DialogFrame {
    id: root

    property bool _isAnswered: false

    signal accepted

    function setProductIcon(chessProductId) {
        viewModel.SetProductIcon(chessProductId);
    }

    function _accept() {
        if (_isAnswered)
            return;
        _isAnswered = true;
        hide();
        accepted();
    }

    closeVisible: false
    ribbonColor: Theme.amber
    title: Texts.get("thank_you")
    onDismissed: _accept()
    onShown: _isAnswered = false

    Icon {
        objectName: "productIcon"
        Layout.alignment: Qt.AlignHCenter
        name: root.viewState.ProductIcon
        size: 400
    }

    GameButton {
        objectName: "okButton"
        Layout.fillWidth: true
        text: Texts.get("ok")
        onClicked: root._accept()
    }
}
