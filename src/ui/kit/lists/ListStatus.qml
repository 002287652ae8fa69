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
    readonly property bool _showsSpinner: visible && loading
    readonly property bool _showsNotice: visible && !loading

    signal retry

    // Most lists show their rows and never either: each is made the first time it shows, and kept.
    function _makeWhatShows() {
        if (_showsSpinner)
            spinner.active = true;
        if (_showsNotice)
            notice.active = true;
    }

    visible: active
    on_ShowsSpinnerChanged: _makeWhatShows()
    on_ShowsNoticeChanged: _makeWhatShows()
    Component.onCompleted: _makeWhatShows()

    Loader {
        id: spinner

        anchors.centerIn: parent
        active: false
        visible: root.loading

        sourceComponent: LoadingIndicator {
            objectName: "loadingIndicator"
        }
    }
    Loader {
        id: notice

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapLarge
        active: false
        visible: !root.loading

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
