import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property var looks: ({
            "Instagram": {
                "icon": "home/camera",
                "color": Theme.violet
            },
            "Twitter": {
                "icon": "chat",
                "color": Theme.teal
            },
            "Facebook": {
                "icon": "friends",
                "color": Theme.blue
            }
        })

    implicitHeight: card.height
    visible: viewState.Pages.length > 0

    Card {
        id: card

        width: parent.width
        padding: Theme.gapLarge
        spacing: Theme.gap

        HeadingText {
            objectName: "followUsText"
            Layout.fillWidth: true
            centered: true
            text: Texts.get("follow_us")
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 2 * Theme.gapLarge

            Repeater {
                model: root.viewState.Pages.length

                IconButton {
                    required property int index

                    objectName: caption.toLowerCase() + "Button"
                    caption: root.viewState.Pages[index].Name
                    color: root.looks[caption].color
                    icon: root.looks[caption].icon
                    size: 160
                    onClicked: root.viewModel.OpenPage(index)
                }
            }
        }
    }
}
