import QtQuick
import Chess.Ui.Framework

// The root of a popup's view. It fills the stage; what is put inside it grows and fades in over the overlay.
View {
    id: popup

    property bool bounceEffectEnabled: true
    default property alias content: body.data
    property int duration: 200

    // A tap beside whatever takes taps itself. Put an InputBlocker in the card.
    signal backgroundTapped
    signal showCompleted
    signal showStarted

    interactable: !motion.leaving
    modal: true

    onHideRequested: {
        motion.growTime = 200;
        motion.bounceTime = 250;
        motion.play(true, true);
    }
    onShowRequested: {
        motion.growTime = duration;
        motion.bounceTime = bounceEffectEnabled ? 250 : 0;
        motion.play(false, true);
        showStarted();
    }

    data: [
        MouseArea {
            anchors.fill: parent
            objectName: "popupBackground"

            onClicked: popup.backgroundTapped()
        },
        Item {
            id: body

            anchors.fill: parent
            opacity: motion.alpha
            scale: motion.size
        },
        InputBlocker {
            visible: !popup.interactable
        },
        PopMotion {
            id: motion

            onFinished: {
                if (!leaving)
                    popup.showCompleted();
            }
        }
    ]
}
