import QtQuick
import Chess.Ui.Framework

// A page of a `ViewPager`: smaller, and perhaps fainter, unless it is in the middle. A tap turns to it.
TapArea {
    id: root

    required property var item
    required property int index
    default property alias content: body.data
    readonly property bool selected: ListView.isCurrentItem
    property real deselectedScale: 0.78
    property real deselectedOpacity: 1
    // On being selected it first grows to this scale, if that is more than 1.
    property real overshootScale: 1
    property int scaleChangeTime: 200

    width: ListView.view?.pageWidth ?? 0
    height: ListView.view?.height ?? 0
    z: selected ? 1 : 0
    onTapped: ListView.view.goToPage(index)

    Item {
        id: body

        objectName: "cellBody"
        anchors.fill: parent

        states: State {
            name: "aside"
            when: !root.selected

            PropertyChanges {
                target: body
                opacity: root.deselectedOpacity
                scale: root.deselectedScale
            }
        }
        transitions: [
            Transition {
                to: "aside"

                NumberAnimation {
                    properties: "opacity,scale"
                    duration: root.scaleChangeTime
                    easing.type: Easing.OutQuad
                }
            },
            Transition {
                FadeTo {
                    duration: root.scaleChangeTime
                }
                SequentialAnimation {
                    ScaleTo {
                        target: body
                        to: root.overshootScale
                        duration: root.scaleChangeTime
                        easing.type: Easing.OutQuad
                    }
                    ScaleTo {
                        target: body
                        to: 1
                        duration: root.overshootScale > 1 ? root.scaleChangeTime : 0
                        easing.type: Easing.OutQuad
                    }
                }
            }
        ]
    }
}
