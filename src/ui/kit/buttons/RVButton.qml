import QtQuick
import Chess.Ui.Framework

// Claims a reward by watching a video. It spins while one is loading, and says so when none came.
GameButton {
    property bool isAdAvailable: false
    property bool isAdLoading: true

    busy: !isAdAvailable && isAdLoading
    color: Theme.amber
    icon: isAdAvailable || isAdLoading ? "video_ad" : ""
    text: Texts.get(isAdAvailable || isAdLoading ? "claim" : "no_video")
}
