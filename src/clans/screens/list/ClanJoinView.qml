import QtQuick
import QtQuick.Layouts
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            TextBox {
                id: input

                objectName: "clanSearchInput"
                Layout.fillWidth: true
                maximumLength: 40
                placeholder: Texts.get("clan_enter_name")
            }
            IconButton {
                objectName: "clearSearchButton"
                icon: "close"
                visible: input.text !== "" || root.viewState.IsInSearchMode
                onClicked: {
                    input.text = "";
                    root.viewModel.RequestClearSearch();
                }
            }
            GameButton {
                objectName: "clanSearchButton"
                Layout.preferredWidth: 270
                Layout.preferredHeight: Theme.touchSize
                text: Texts.get("clan_search")
                onClicked: root.viewModel.RequestSearchClan(input.text)
            }
        }
        LineText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapSmall
            muted: true
            text: Texts.get("clan_suggested")
        }
        ItemList {
            id: list

            readonly property bool showsSearch: root.viewState.IsInSearchMode

            objectName: "clanList"
            Layout.fillHeight: true
            Layout.fillWidth: true
            emptyIcon: "search"
            emptyText: showsSearch ? Texts.get("clan_empty_search_result") : ""
            errorText: root.viewState.HasFailed ? Texts.get("clan_no_suggestions") : ""
            items: root.viewState.Clans
            key: "Id"
            retryText: Texts.get("action_retry")
            onRetry: root.viewModel.RequestSuggestions()
            onShowsSearchChanged: Qt.callLater(positionViewAtBeginning)

            delegate: Card {
                id: row

                required property var item

                objectName: "clan_" + item.Name
                width: list.width
                padding: Theme.gapSmall

                RowLayout {
                    ClanSummary {
                        clan: row.item
                        showsXp: false
                    }
                    GameButton {
                        objectName: "viewClanButton"
                        Layout.preferredWidth: 240
                        Layout.preferredHeight: Theme.touchSize
                        color: Theme.teal
                        text: Texts.get("clan_view_clan")
                        onClicked: root.viewModel.RequestClanInfo(row.item.Id)
                    }
                }
            }
        }
    }
}
