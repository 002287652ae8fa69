import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The paid hint or undo button of a game. Give it an icon, a caption and its `ActionsController`.
IconButton {
    id: root

    required property QtObject controller

    enabled: controller?.IsUsable ?? false
    goldPrice: controller?.Cost ?? 0
    // A payment has the sound of its coins.
    sound: controller?.IsFree ? "menu_button_click" : ""
    tag: controller?.IsFree ? Texts.get("free") : ""

    onClicked: controller.OnClick()

    HintBadge {
        anchors.right: parent.right
        anchors.top: parent.top
        badge: root.controller?.Badge ?? null
    }
    AnimatedMoneyPanel {
        id: coins

        anchors.horizontalCenter: parent.horizontalCenter
        cost: root.goldPrice
    }
    Connections {
        function onPaid() {
            coins.play();
        }

        target: root.controller
    }
}
