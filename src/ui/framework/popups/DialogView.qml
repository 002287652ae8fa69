import QtQuick
import Chess.Ui.Framework

// A modal dialog over a dimmed backdrop: either part of a screen, which calls show() and hide(), or the root
// of a view that the DialogManager attaches. It takes input from the end of its entrance until it leaves.
View {
    id: dialog

    property alias bounceTime: motion.bounceTime
    default property alias content: body.data
    property bool dimmed: true

    signal backgroundTapped
    signal hidden
    signal hideStarted
    signal shown

    // All arguments are optional. By default both are animated, and a hidden dialog is invisible.
    function hide(onHideAction, animated, disableAfterHide) {
        interactable = false;
        hideStarted();
        motion.run(true, animated, () => {
                if (onHideAction)
                    onHideAction();
                if (disableAfterHide !== false && motion.leaving)
                    visible = false;
                hidden();
            });
    }
    function show(onShowAction, animated) {
        interactable = false;
        visible = true;
        motion.run(false, animated, () => {
                interactable = !motion.leaving;
                if (onShowAction)
                    onShowAction();
                shown();
            });
    }

    anchors.fill: parent
    interactable: false
    modal: motion.running || motion.alpha > 0
    visible: false

    onHideRequested: hide()
    onShowRequested: show()

    data: [
        Rectangle {
            anchors.fill: parent
            color: dialog.dimmed ? Theme.scrim : "transparent"
            opacity: motion.alpha
            visible: dialog.modal

            InputBlocker {
                objectName: "dialogBackground"

                onClicked: {
                    if (dialog.interactable)
                        dialog.backgroundTapped();
                }
            }
        },
        Item {
            id: body

            anchors.fill: parent
            opacity: motion.alpha
            scale: motion.size
            visible: dialog.modal
        },
        // Rather than disabling the content, whose buttons would turn grey as it moves.
        InputBlocker {
            visible: dialog.modal && !dialog.interactable
        },
        PopMotion {
            id: motion

            property var ending: null

            function end() {
                const action = ending;
                ending = null;
                if (action)
                    action();
            }
            // The callback of a motion that this one cuts short still runs.
            function run(isLeaving, animated, action) {
                leaving = isLeaving;
                end();
                ending = action;
                play(isLeaving, animated !== false);
                if (animated === false)
                    end();
            }

            hiddenScale: 0.3

            onFinished: end()
        }
    ]
}
