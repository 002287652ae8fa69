import QtQuick
import Chess.Ui.Framework

// A modal dialog over a dimmed backdrop: either part of a screen, which calls show() and hide(), or the root
// of a view that the DialogManager attaches. It takes input from the end of its entrance until it leaves.
View {
    id: dialog

    property alias bounceTime: motion.bounceTime
    default property alias content: body.data
    property bool dimmed: true
    // Told `onDialogShow(dialog)` and `onDialogHide(dialog)` whenever the dialog appears or disappears.
    property var visibilityChangeListener: null

    signal backgroundTapped
    signal hidden
    signal hideStarted
    signal shown

    // All arguments are optional. By default both are animated, and a hidden dialog is invisible.
    function hide(onHideAction, animated, disableAfterHide) {
        // A tap while it leaves would run a button's action a second time.
        interactable = false;
        hideStarted();
        motion.run(true, animated, () => {
                if (onHideAction)
                    onHideAction();
                resetButtonsInteractability();
                // A show that cut this hide short has already brought the dialog back: it stays.
                if (disableAfterHide !== false && motion.leaving)
                    visible = false;
                hidden();
            });
    }
    // Brings the motion under way to its end at once, so that its callback runs.
    function killAnimations() {
        motion.complete();
    }
    // Whether the dialog may still be acted on; a dialog that waits for something outside may say no.
    function isValid() {
        return true;
    }
    function isValidInSession() {
        return true;
    }
    // Run at the end of every hide: a dialog that switched off some of its buttons switches them on here.
    function resetButtonsInteractability() {
    }
    function setVisibilityChangeListener(listener) {
        visibilityChangeListener = listener;
    }
    function show(onShowAction, animated) {
        // Shown at once means fully shown: left at its hidden size and clear, the dialog would take taps while
        // nobody can see it.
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
    // Taken off the screen: whoever waits for the motion is still told.
    onRemoved: killAnimations()
    onShowRequested: show()
    onVisibleChanged: {
        if (!visibilityChangeListener)
            return;
        if (visible)
            visibilityChangeListener.onDialogShow(dialog);
        else
            visibilityChangeListener.onDialogHide(dialog);
    }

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

            function complete() {
                if (running) {
                    stop();
                    elapsed = to;
                }
                end();
            }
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
