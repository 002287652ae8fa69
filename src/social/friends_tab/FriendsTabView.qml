import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property bool hasNoRows: viewState.Friends.length + viewState.FriendRequests.length === 0
    readonly property bool showsFriends: !hasNoRows && !viewState.AreRequestsOpen
    readonly property bool showsRequests: !hasNoRows && viewState.AreRequestsOpen

    observeChangesManually: true

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.titleBarHeight
        width: Math.min(parent.width, 1200) - 2 * Theme.margin
        height: parent.height - y - Theme.gapLarge

        TabButtonsGroup {
            id: tabButtons

            width: parent.width
            currentIndex: root.viewState.AreRequestsOpen ? 1 : 0
            tabs: [{
                    "name": "friendsButton",
                    "icon": "friends",
                    "text": Texts.get("friend_list_label")
                }, {
                    "name": "requestsButton",
                    "icon": "mail",
                    "text": Texts.get("request_list_label")
                }]
            onSelected: index => index === 0 ? root.viewModel.RequestFriendContent() : root.viewModel.RequestFriendRequestsContent()

            PulsingMark {
                objectName: "requestsIndicator"
                marked: root.viewState.FriendRequests.length > 0
                strength: 0.4
            }
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: tabButtons.height + Theme.gap
            anchors.bottomMargin: addFriendButton.height + Theme.gap

            // A new player has neither list to show: each is made the first time it shows, and kept.
            KeptLoader {
                anchors.fill: parent
                visible: root.showsFriends
                wanted: root.showsFriends

                sourceComponent: ItemList {
                    objectName: "friendList"
                    emptyIcon: "friends"
                    emptyText: Texts.get("friends_list_empty")
                    items: root.viewState.Friends
                    key: "Fruid"

                    delegate: ChallengeFriendFrame {
                        tab: root.viewModel
                    }
                }
            }

            KeptLoader {
                anchors.fill: parent
                visible: root.showsRequests
                wanted: root.showsRequests

                sourceComponent: ItemList {
                    objectName: "requestList"
                    emptyIcon: "mail"
                    emptyText: Texts.get("friends_requests_empty")
                    items: root.viewState.FriendRequests
                    key: "Fruid"

                    delegate: FriendRequestFrame {
                        tab: root.viewModel
                    }
                }
            }

            ListStatus {
                id: status

                anchors.fill: parent
                errorText: root.hasNoRows && root.viewState.HasFailed ? Texts.get("no_internet_desc") : ""
                loading: root.hasNoRows && root.viewState.IsLoading
                retryText: Texts.get("try_again")
                onRetry: root.viewModel.RequestFriendListInitialization()
            }

            FriendsInfographic {
                objectName: "friendInfographic"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gapLarge
                visible: root.hasNoRows && !status.active
            }
        }

        GameButton {
            id: addFriendButton

            objectName: "sendInviteButton"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 760
            enabled: root.viewState.ShareIDButtonActive
            icon: "add_friend"
            text: Texts.get("send_friend_invite")
            onClicked: root.viewModel.RequestShareIDViaDynamicLink()
        }
    }
}
