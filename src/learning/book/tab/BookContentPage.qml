import QtQuick
import QtQuick.Layouts
import Chess.Game
import Chess.Learning
import Chess.Ui.Framework
import Chess.Ui.Kit

// An opening with its position, a fact with its picture, or a player with a portrait.
ScrollColumn {
    id: root

    required property var page
    // The model of the board, which shows only on a page that has a position.
    property var board: null
    // As in a printed book, a life story's paragraphs start about 7% in.
    readonly property string indent: page.PlayerAvatarViewState ? "\u00a0".repeat(7) : ""

    objectName: "bookPage"
    spacing: Theme.gapSmall

    HeadingText {
        objectName: "pageTitle"
        Layout.fillWidth: true
        centered: true
        text: root.page.TitleText
    }
    Board {
        visible: !!root.page.Board
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 600
        Layout.preferredHeight: 600
        interactive: false
        model: root.board
    }
    Picture {
        visible: root.page.Illustration !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 600
        Layout.preferredHeight: 300
        source: root.page.Illustration
    }
    RowLayout {
        visible: root.page.IntroText !== ""
        spacing: Theme.gapLarge

        BookPlayerAvatarView {
            size: 280
            avatar: root.page.PlayerAvatarViewState
        }
        HeadingText {
            Layout.fillWidth: true
            muted: true
            size: Theme.fontBody
            text: root.page.IntroText
        }
    }
    BodyText {
        objectName: "pageText"
        Layout.fillWidth: true
        size: 36
        text: root.page.Paragraphs.map(paragraph => root.indent + paragraph).join(root.indent ? "\n" : "\n\n")
    }
}
