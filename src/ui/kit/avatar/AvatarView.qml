import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An avatar's picture alone. Where `useAnimation` is set, a won avatar moves.
Item {
    id: root

    property int avatarId: -1
    property real size: 160
    // Places that show many avatars at once keep them still.
    property bool useAnimation: false
    // The id last shown; -1 before the first.
    readonly property int currentAvatarId: _current
    readonly property bool animated: animationRoot.visible
    property int _current: -1
    property AnimatedAvatar _animation: null

    function setAvatar(id) {
        const motion = useAnimation ? Pictures.avatarAnimation(id) : "";
        if (motion !== "")
            _showMoving(id, motion);
        else
            _showStill(id);
        _current = id;
    }

    function setVisible() {
        opacity = 1;
    }

    function setInvisible() {
        opacity = 0;
    }

    function _showMoving(id, motion) {
        still.visible = false;
        animationRoot.visible = true;
        if (_animation?.avatarId === id)
            return;
        _animation?.destroy();
        _animation = moving.createObject(animationRoot, {
                "avatarId": id,
                "motion": motion
            });
        _animation.play();
    }

    // A moving avatar made earlier is only hidden.
    function _showStill(id) {
        animationRoot.visible = false;
        still.name = Pictures.avatar(id);
        still.visible = true;
    }

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    onAvatarIdChanged: setAvatar(avatarId)
    onUseAnimationChanged: setAvatar(avatarId)
    Component.onCompleted: setAvatar(avatarId)

    Icon {
        id: still

        objectName: "stillAvatar"
        anchors.fill: parent
        size: root.size
    }
    Item {
        id: animationRoot

        objectName: "avatarAnimationRoot"
        anchors.fill: parent
        visible: false
    }
    Component {
        id: moving

        AnimatedAvatar {
            anchors.fill: parent
        }
    }
}
