import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A card that slides in from the top, over a shade. The screen below it stays in use.
View {
    id: root

    readonly property bool showsPlayer: viewState.AvatarViewState.AvatarID !== 0

    function handleFadeInBackground() {
        shade.opacity = 1;
    }

    function handleFadeOutBackground() {
        shade.opacity = 0;
    }

    function handleShowNotification(effect) {
        slider.show(effect.Milliseconds);
    }

    function handleKeepNotification() {
        slider.show();
    }

    function handleHideNotification() {
        slider.hide();
    }

    stageLayer: "notices"

    Rectangle {
        id: shade

        width: parent.width
        height: 760
        opacity: 0
        visible: opacity > 0

        gradient: Gradient {
            GradientStop {
                color: Theme.scrim
                position: 0.3
            }

            GradientStop {
                color: "transparent"
                position: 1
            }
        }

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.slow
            }
        }
    }

    SlidingCard {
        id: slider

        objectName: "notificationCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080 - 2 * Theme.gap
        height: card.height
        onClosed: root.viewModel.RequestNextNotificationProcessed()

        InputBlocker {
        }

        Card {
            id: card

            width: parent.width
            enabled: root.viewState.IsInteractable || root.viewState.LoadingEnabled
            padding: Theme.gap

            RowLayout {
                spacing: Theme.gap

                PlayerAvatarView {
                    size: 150
                    viewState: root.viewState.AvatarViewState
                    visible: root.showsPlayer
                }

                ColumnLayout {
                    spacing: 0

                    LineText {
                        objectName: "notificationNickname"
                        Layout.fillWidth: true
                        size: Theme.fontHeading
                        text: root.viewState.Nickname
                        visible: text !== ""
                    }

                    BodyText {
                        objectName: "notificationText"
                        Layout.fillWidth: true
                        centered: !root.showsPlayer
                        muted: root.showsPlayer
                        text: root.viewState.NotificationText
                    }
                }

                IconButton {
                    objectName: "notificationCloseButton"
                    enabled: root.viewState.IsInteractable
                    icon: "close"
                    round: true
                    onClicked: root.viewModel.RequestNegativeReaction()
                }
            }

            GameButton {
                objectName: "notificationAcceptButton"
                Layout.fillWidth: true
                busy: root.viewState.LoadingEnabled
                text: root.viewState.PositiveActionText
                visible: text !== ""
                onClicked: root.viewModel.RequestPositiveReaction()
            }
        }
    }
}
