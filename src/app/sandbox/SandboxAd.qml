import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The sample full-screen ad: at opening, as an interstitial, or as a video with a reward.
Rectangle {
    id: root

    required property View sandbox
    readonly property var _ad: sandbox.viewState

    objectName: "fullScreenAd"
    color: Theme.deep

    InputBlocker {
    }

    Tag {
        x: Theme.margin
        anchors.verticalCenter: closeButton.verticalCenter
        color: Theme.blue
        text: Texts.get("sandbox")
    }

    IconButton {
        id: closeButton

        objectName: "closeAdButton"
        anchors.margins: Theme.margin
        anchors.right: parent.right
        anchors.top: parent.top
        color: root._ad.SecondsToReward > 0 ? Theme.slate : Theme.green
        icon: "close"
        round: true
        onClicked: root.sandbox.viewModel.CloseAd()
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Theme.popupWidth
        spacing: Theme.gapLarge

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: 660
            source: "brand/hero"
        }

        HeadingText {
            Layout.fillWidth: true
            centered: true
            text: Texts.get("sandbox_ad_title")
        }

        BodyText {
            Layout.fillWidth: true
            centered: true
            muted: true
            text: Texts.get("sandbox_ad_note")
        }

        ProgressBarView {
            objectName: "adProgress"
            Layout.fillWidth: true
            text: root._ad.SecondsToReward > 0 ? Texts.get("sandbox_ad_reward_in", root._ad.SecondsToReward) : Texts.get("sandbox_ad_reward_earned")
            value: root._ad.VideoProgress
            visible: root._ad.IsRewardedVideo
        }
    }
}
