import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

SandboxSheet {
    id: root

    property int stars: 0

    objectName: "reviewSheet"
    icon: "star"
    note: Texts.get("sandbox_review_note")
    title: Texts.get("sandbox_review_title")

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Repeater {
            model: 5

            TapArea {
                id: star

                required property int index

                objectName: "reviewStar" + (index + 1)
                width: 150
                height: 150
                onTapped: root.stars = index + 1

                Icon {
                    name: star.index < root.stars ? "star" : "star_empty"
                    size: parent.width
                }
            }
        }
    }

    GameButton {
        objectName: "closeReviewButton"
        Layout.fillWidth: true
        color: root.stars > 0 ? Theme.green : Theme.teal
        text: root.stars > 0 ? Texts.get("ok") : Texts.get("later")
        onClicked: root.sandbox.viewModel.CloseReview()
    }
}
