import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One choice in a list of online statuses, which are the names of an `OnlineSubstatus`.
CardButton {
    id: root

    required property string onlineStatus
    required property string localizationKey
    property string selectedStatus

    signal statusSelected(string status)

    implicitWidth: label.width + 2 * Theme.gapLarge
    highlighted: selectedStatus === onlineStatus
    onClicked: statusSelected(onlineStatus)

    IconText {
        id: label

        anchors.centerIn: parent
        icon: Pictures.onlineStatus(root.onlineStatus)
        text: Texts.get(root.localizationKey)
    }
}
