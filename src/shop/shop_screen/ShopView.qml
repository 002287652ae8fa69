import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The home screen's shop tab. Set `observing` while it is the current one.
View {
    id: root

    observeChangesManually: true

    ShopContent {
        anchors.fill: parent
        anchors.topMargin: Theme.titleBarHeight + Theme.gapSmall
        shop: root
    }
}
