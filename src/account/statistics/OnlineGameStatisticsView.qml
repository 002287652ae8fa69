import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap

        StatisticsRoomViewPager {
            objectName: "statisticsRooms"
            Layout.fillWidth: true
            arrowsVisible: true
            items: root.viewState.RoomIds
            startingScreen: root.viewState.StartingScreen
            onPageChanged: (index, item) => root.viewModel.SelectRoom(item)
        }
        Card {
            Layout.fillWidth: true

            HeadingText {
                objectName: "roomTitle"
                Layout.fillWidth: true
                centered: true
                text: root.viewState.RoomTitle
            }
            Repeater {
                model: KeyedListModel {
                    items: root.viewState.Entries
                    key: "TitleKey"
                }

                RowLayout {
                    id: entry

                    required property var item

                    spacing: Theme.gap

                    Icon {
                        name: entry.item.Icon
                    }
                    BodyText {
                        Layout.fillWidth: true
                        text: Texts.get(entry.item.TitleKey)
                    }
                    LineText {
                        objectName: entry.item.TitleKey
                        size: Theme.fontHeading
                        text: entry.item.Value
                    }
                }
            }
        }
    }
}
