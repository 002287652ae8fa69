import QtQuick
import Chess.Ui.Framework

// Claims a reward by watching a video. It spins while one is loading. When none came it says so, over any
// text of its user's, and takes no taps, whatever its user made of `enabled`.
GameButton {
    id: root

    property bool isAdAvailable: false
    property bool isAdLoading: true
    readonly property bool _hasNoVideo: !isAdAvailable && !isAdLoading

    busy: !isAdAvailable && isAdLoading
    color: Theme.amber
    icon: root._hasNoVideo ? "" : "video_ad"
    text: Texts.get("claim")

    Binding on enabled  {
        value: false
        when: root._hasNoVideo
    }
    Binding on text  {
        value: Texts.get("no_video")
        when: root._hasNoVideo
    }
}
