import QtQuick
import Chess.Ui.Framework

View {
    id: root

    property string currentTab

    signal chessScreenRequested(string tab)

    function handleChangeScreen(effect) {
        chessScreenRequested(effect.NavTab);
    }

    implicitHeight: 190

    Rectangle {
        anchors.fill: parent
        color: Theme.night

        InputBlocker {
        }
        Rectangle {
            width: parent.width
            height: 2 * Theme.outline
            color: Theme.deep

            Rectangle {
                width: parent.width
                height: Theme.outline
                color: Theme.ink
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: root.viewState.NavigationBarButtonStates.length

            NavigationBarButton {
                required property int index

                height: root.height
                buttonState: root.viewState.NavigationBarButtonStates[index]
                isCurrent: buttonState.Tab === root.currentTab
                onNavigationButtonPressed: root.viewModel.RequestScreenChange(buttonState.Tab)
            }
        }
    }
}
