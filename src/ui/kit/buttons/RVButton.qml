import QtQuick
import Chess.Ui.Framework

// Claims a reward by watching a video; it spins until one is available.
GameButton {
    property bool isAdAvailable: false

    busy: !isAdAvailable
    color: Theme.amber
    icon: "video_ad"
    text: Texts.get("claim")
}
