import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A sheet that rises from the bottom edge, marked as a sandbox. Stacks its children in a column.
Rectangle {
    id: root

    required property View sandbox
    default property alias rows: column.data
    property alias title: heading.text
    property alias icon: picture.name
    property alias note: noteText.text

    color: Theme.scrim

    data: [
        InputBlocker {
        },
        Rectangle {
            id: sheet

            readonly property bool isLight: true
            property real rise: 0

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - (height - radius) * rise
            width: Math.min(parent.width, 1200)
            height: column.height + 2 * Theme.gapLarge + radius
            color: Theme.white
            radius: Theme.radiusLarge

            NumberAnimation on rise  {
                to: 1
                duration: Theme.normal
                easing.type: Easing.OutCubic
            }

            ColumnLayout {
                id: column

                x: Theme.gapLarge
                y: Theme.gapLarge
                width: parent.width - 2 * x
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Icon {
                        id: picture

                        size: Theme.touchSize
                    }

                    LineText {
                        id: heading

                        Layout.fillWidth: true
                        size: Theme.fontHeading
                    }

                    Tag {
                        color: Theme.blue
                        text: Texts.get("sandbox")
                    }
                }

                BodyText {
                    id: noteText

                    Layout.fillWidth: true
                    muted: true
                }
            }
        }
    ]
}
