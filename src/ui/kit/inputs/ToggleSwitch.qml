import QtQuick
import Chess.Ui.Framework

// An on/off switch. It shows `checked` and asks for a change: a tap toggles it, a drag sets it.
TapArea {
    id: root

    property bool checked: false
    readonly property real _travel: track.width - knob.width
    readonly property real _rest: checked ? 1 : 0
    property real _pressedAt: 0
    property bool _isDragged: false
    readonly property real _dragged: Math.max(0, Math.min(1, _rest + (mouseX - _pressedAt) / _travel))
    property real _position: pressed && _isDragged ? _dragged : _rest

    signal toggled(bool isOn)

    implicitWidth: 176
    implicitHeight: 110
    opacity: enabled ? 1 : 0.5
    sound: "settings_click"
    onPressed: mouse => {
        _pressedAt = mouse.x;
        _isDragged = false;
    }
    onPositionChanged: mouse => _isDragged = _isDragged || Math.abs(mouse.x - _pressedAt) > Theme.gap
    onReleased: {
        if (_isDragged && (_dragged >= 0.5) !== checked)
            toggled(!checked);
    }
    onTapped: {
        if (!_isDragged)
            toggled(!checked);
    }

    Behavior on _position  {
        enabled: !root.pressed

        NumberAnimation {
            duration: Theme.quick
        }
    }

    Rectangle {
        id: track

        anchors.centerIn: parent
        width: parent.width
        height: 80
        border.color: Theme.ink
        border.width: Theme.outline
        color: Qt.tint(Theme.slate, Qt.alpha(Theme.green, root._position))
        radius: height / 2

        Icon {
            x: Theme.gapSmall + 4
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            opacity: root._position
            size: 52
        }
        Slab {
            id: knob

            x: root._position * root._travel
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            width: 92
            height: 96
            lip: 8
            radius: width / 2
        }
    }
}
