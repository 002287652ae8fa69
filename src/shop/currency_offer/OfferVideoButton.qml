import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The video button of an offer, from an `OfferVideoState`. What it pays hangs on its top edge.
RVButton {
    id: root

    required property var video

    objectName: "watchVideoButton"
    enabled: video.IsInteractable || !video.IsAvailable
    isAdAvailable: video.IsAvailable
    isAdLoading: video.IsLoading
    size: Theme.fontButton
    visible: video.IsVisible

    Chip {
        objectName: "videoReward"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        y: -height * 0.4
        icon: root.video.Currency === "MONEY" ? "gold" : "energy"
        size: Theme.fontCaption + 4
        text: "+" + root.video.Amount
    }
}
