import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The Elo over time or, until there is one, the games still to play for it.
Card {
    id: root

    required property var viewState
    readonly property bool hasHistory: viewState.EloProgress.Points.length > 0

    signal periodSelected(int index)

    HeadingText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("elo_profile_rating")
    }
    ColumnLayout {
        spacing: Theme.gapSmall
        visible: root.hasHistory

        EloChart {
            objectName: "eloChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 470
            progress: root.viewState.EloProgress
        }
        TabButtonsGroup {
            Layout.fillWidth: true
            currentIndex: root.viewState.HistoryButtonIndex
            tabs: [7, 30, 90].map(days => ({
                            "name": "history" + days,
                            "text": Texts.get("elo_days", days)
                        })).concat({
                    "name": "historyYear",
                    "text": Texts.get("elo_year")
                })
            onSelected: index => root.periodSelected(index)
        }
        CaptionText {
            Layout.fillWidth: true
            centered: true
            text: Texts.get("elo_description")
        }
    }
    ColumnLayout {
        spacing: Theme.gap
        visible: !root.hasHistory

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "question"
            size: Theme.iconLarge
        }
        BodyText {
            Layout.fillWidth: true
            centered: true
            text: Texts.get("rts_onboarding_play_more_games")
        }
        ProgressBarView {
            objectName: "onboardingProgress"
            Layout.fillWidth: true
            text: root.viewState.Onboarding.CurrentOnboardingProgressText
            value: root.viewState.Onboarding.CurrentOnboardingProgress
        }
    }
}
