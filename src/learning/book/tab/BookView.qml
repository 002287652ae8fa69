import QtQuick
import QtQuick.Layouts
import Chess.Learning
import Chess.Ui.Framework
import Chess.Ui.Kit

// The Book tab: an open page in a leather cover, with a bookmark for each category hanging out below.
View {
    id: root

    readonly property bool showsList: viewState.CurrentPageType === "List"
    readonly property string address: viewState.CurrentCategoryId + viewState.CurrentPageId
    // Once the tab has settled on a list, the page is made ahead, in two frames, so that the first tap on an
    // entry only fills it in: first the page, then its board's squares.
    property int _stepsMadeAhead: 0

    observeChangesManually: true

    onObservingChanged: viewModel.SetShown(observing)
    onAddressChanged: {
        list.rewind();
        pageView.item?.rewind();
        pageTurn.restart();
    }

    DisplayText {
        visible: !root.viewState.XpProgressVisible
        width: parent.width
        height: Theme.titleBarHeight
        text: Texts.get("book_title")
    }
    RowLayout {
        visible: root.viewState.XpProgressVisible
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        height: Theme.titleBarHeight
        spacing: Theme.gapSmall

        Icon {
            name: "xp"
        }
        ProgressBarView {
            objectName: "bookXpBar"
            Layout.fillWidth: true
            viewState: root.viewState.XpProgressState
            fillColor: Theme.blue
        }
        Icon {
            name: "tab_book"
        }
    }
    Row {
        anchors.horizontalCenter: cover.horizontalCenter
        anchors.top: cover.bottom
        anchors.topMargin: -Theme.gapLarge
        spacing: Theme.gapSmall

        Repeater {
            model: KeyedListModel {
                items: root.viewState.BookmarkViewStates
                key: "CategoryId"
            }
            delegate: BookmarkView {
                required property int index

                selected: item.CategoryId === root.viewState.CurrentCategoryId

                onTapped: root.viewModel.RequestBookmarkSelected(index)
            }
        }
    }
    Slab {
        id: cover

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.titleBarHeight
        width: 1080 - Theme.margin
        height: parent.height - y - 200
        color: Theme.wood

        // The edges of the pages beneath.
        Repeater {
            model: 3

            Rectangle {
                required property int index

                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                anchors.rightMargin: Theme.gapSmall + index * Theme.gapTiny
                anchors.bottomMargin: anchors.rightMargin
                radius: Theme.radiusSmall
                color: index === 2 ? Theme.ivory : Theme.sand
                border.color: Qt.darker(Theme.sand, 1.35)
                border.width: 2
            }
        }
        Item {
            id: paper

            readonly property bool isLight: true

            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            anchors.rightMargin: Theme.gapLarge + Theme.gapSmall

            transform: Scale {
                id: fold
            }

            BookListPage {
                id: list

                visible: root.showsList
                anchors.fill: parent
                page: root.viewState.ListPage

                onItemClicked: pageId => root.viewModel.RequestOpenContentPage(pageId)
            }
            // Most players open the Book on a list: a page, with its buttons, is made the first time one shows,
            // and kept.
            KeptLoader {
                id: pageView

                anchors.fill: parent
                visible: !root.showsList
                wanted: !root.showsList || root._stepsMadeAhead > 0

                sourceComponent: Item {
                    function rewind() {
                        content.contentY = 0;
                    }

                    BookContentPage {
                        id: content

                        width: parent.width
                        height: parent.height - footer.height - Theme.gapSmall
                        page: root.viewState.ContentPage
                        board: root._stepsMadeAhead > 1 || !root.showsList ? root.viewState.OpeningBoard : null
                    }
                    Item {
                        id: footer

                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Theme.buttonHeight

                        IconButton {
                            objectName: "previousPageButton"
                            visible: root.viewState.IsPreviousPageButtonVisible
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "arrow_left"
                            round: true

                            onClicked: root.viewModel.RequestOpenPreviousPage()
                        }
                        GameButton {
                            objectName: "learnButton"
                            visible: text !== ""
                            anchors.centerIn: parent
                            width: 520
                            text: root.viewState.ContentPage.LearnButtonText
                            icon: "play"

                            onClicked: root.viewModel.RequestOpenPracticeGameScene()
                        }
                        IconButton {
                            objectName: "nextPageButton"
                            visible: root.viewState.IsNextPageButtonVisible
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "arrow_right"
                            round: true

                            onClicked: root.viewModel.RequestOpenNextPage()
                        }
                    }
                }
            }
        }
    }
    Timer {
        interval: 600
        running: root.observing && root._stepsMadeAhead === 0 && !list.moving
        onTriggered: root._stepsMadeAhead = 1
    }
    FrameAnimation {
        running: root._stepsMadeAhead === 1
        onTriggered: root._stepsMadeAhead = 2
    }
    ParallelAnimation {
        id: pageTurn

        NumberAnimation {
            target: fold
            property: "xScale"
            from: 0.85
            to: 1
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: paper
            property: "opacity"
            from: 0.2
            to: 1
            duration: Theme.normal
        }
    }
}
