import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A spinner, then the Elo counter or a newcomer's progress. Its `viewState` is a `RatingViewState`.
Item {
    id: root

    property var viewState
    property bool showsLoading: true
    property bool instant: false

    implicitHeight: 270

    LoadingIndicator {
        objectName: "ratingLoading"
        anchors.centerIn: parent
        visible: root.showsLoading && (root.viewState?.IsLoading ?? false)
    }
    Growing {
        active: root.viewState?.EloCounterActive ?? false
        caption: Texts.get("summary_your_rating")

        EloCounterView {
            objectName: "eloCounter"
            anchors.horizontalCenter: parent.horizontalCenter
            viewState: root.viewState?.EloCounter
        }
    }
    Growing {
        active: root.viewState?.OnboardingBarActive ?? false
        caption: Texts.get("summary_games_until_rating")

        OnboardingProgressBarView {
            objectName: "onboardingBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width - 2 * Theme.gapLarge
            height: 92
            viewState: root.viewState?.OnboardingProgressBar
        }
    }

    component Growing: Column {
        id: growing

        property bool active: false
        property string caption

        anchors.centerIn: parent
        width: parent.width
        scale: active ? 1 : 0
        spacing: Theme.gapTiny
        visible: scale > 0

        Behavior on scale  {
            enabled: !growing.parent.instant

            NumberAnimation {
                duration: 400
            }
        }

        CaptionText {
            width: parent.width
            centered: true
            muted: true
            size: Theme.fontBody - 4
            text: growing.caption
        }
    }
}
