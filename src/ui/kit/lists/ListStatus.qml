import QtQuick
import Chess.Ui.Framework

// Stands in for content that is loading, failed to load, or is empty, in that order; otherwise invisible.
Item {
    id: root

    property bool loading: false
    property bool empty: false
    property string errorText
    property string errorIcon: "no_connection"
    property string emptyText
    property string emptyIcon: "search"
    // The label of the button under an error; with none there is no button.
    property string retryText
    readonly property bool active: loading || empty || errorText !== ""

    signal retry

    visible: active

    // Most lists show their rows and never either: each is made the first time it shows (with the list in
    // view), and kept.
    KeptLoader {
        anchors.centerIn: parent
        visible: root.loading
        wanted: root.visible && root.loading

        sourceComponent: LoadingIndicator {
            objectName: "loadingIndicator"
        }
    }
    KeptLoader {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapLarge
        visible: !root.loading
        wanted: root.visible && !root.loading

        sourceComponent: Notice {
            readonly property bool failed: root.errorText !== ""

            buttonName: "retryButton"
            buttonText: failed ? root.retryText : ""
            icon: failed ? root.errorIcon : root.emptyIcon
            muted: true
            text: failed ? root.errorText : root.emptyText
            onClicked: root.retry()
        }
    }
}
