import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A player: avatar, frame, flag, rating, country and presence.
// Set `viewState`, a `PlayerAvatarViewState`, or the single properties. Rating and country hang below it.
Item {
    id: root

    property var viewState
    property real size: 160
    property int avatarId: viewState?.AvatarID ?? -1
    property string elo: viewState?.ELO ?? ""
    property string countryName: viewState?.CountryName ?? ""
    property string countryFlag: viewState?.CountryFlag ?? ""
    property bool frameEnabled: viewState?.FrameEnabled ?? true
    property bool editProfileIconEnabled: viewState?.EditProfileIconEnabled ?? false
    property bool dim: viewState?.Dim ?? false
    property bool hasSpecialFrame: viewState?.HasSpecialFrame ?? false
    // The name of a presence, such as "Online" or "DoNotDisturb"; empty shows none.
    property string status
    property bool tappable: false
    // A won avatar moves, unless the place keeps it still.
    property bool useAnimation: true
    property real dimness: 0

    signal clicked

    implicitWidth: size
    implicitHeight: size
    scale: tap.pressed ? 0.95 : 1
    onDimChanged: {
        dimming.stop();
        dimming.duration = 1000 * (viewState?.DimAnimationDuration ?? 0.2);
        dimming.to = dim ? 1 : 0;
        dimming.start();
    }

    NumberAnimation {
        id: dimming

        target: root
        property: "dimness"
        easing.type: Easing.OutQuad
    }
    TapArea {
        id: tap

        anchors.fill: parent
        visible: root.tappable
        onTapped: root.clicked()
    }
    Rectangle {
        objectName: "plainFrame"
        anchors.fill: parent
        border.color: Theme.ink
        border.width: Math.min(Theme.outline, root.size / 32)
        color: Theme.ivory
        radius: root.size * 0.18
        visible: root.frameEnabled && !root.hasSpecialFrame
    }
    AvatarView {
        anchors.centerIn: parent
        avatarId: root.avatarId
        useAnimation: root.useAnimation
        size: root.size * (root.frameEnabled ? 0.87 : 1)

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: root.dimness / 2
            radius: width * 0.14
        }
    }
    // The golden frame goes again with a state that has none, so that a reused row or seat never shows a
    // frame its player doesn't own.
    Picture {
        objectName: "specialFrame"
        anchors.fill: parent
        source: "avatars/golden_frame"
        visible: root.frameEnabled && root.hasSpecialFrame
    }
    Flag {
        objectName: "countryFlag"
        x: -width * 0.2
        y: -height * 0.2
        width: Math.min(root.size * 0.38, 104)
        source: root.countryFlag

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: 0.65 * root.dimness
            radius: parent.radius
        }
    }
    Icon {
        objectName: "statusIcon"
        x: root.size - size * 0.75
        y: x
        name: root.status !== "" ? Pictures.onlineStatus(root.status) : ""
        size: Math.min(root.size * 0.36, 72)
    }
    Rectangle {
        objectName: "editProfileIcon"
        x: root.size - width * 0.7
        y: -height * 0.3
        width: Math.min(root.size * 0.42, 96)
        height: width
        border.color: Theme.ink
        border.width: Theme.outline - 1
        color: Theme.teal
        radius: width / 2
        visible: root.editProfileIconEnabled

        Icon {
            anchors.centerIn: parent
            name: "edit"
            size: parent.width * 0.68
        }
    }
    Chip {
        id: rating

        objectName: "eloBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size - height * 0.5
        border.color: Theme.gold
        border.width: 3
        size: Math.max(26, Math.min(root.size * 0.17, Theme.fontBody))
        text: root.elo
        visible: root.elo !== ""
    }
    LineText {
        objectName: "countryName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (rating.visible ? rating.y + rating.height : root.size) + Theme.gapTiny
        width: root.size * 1.8
        centered: true
        muted: true
        size: Theme.fontCaption
        text: root.countryName
        visible: root.countryName !== ""
    }
}
