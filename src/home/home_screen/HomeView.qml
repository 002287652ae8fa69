import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The hub: the tabs side by side, one of them in the middle, above the navigation bar.
View {
    id: root

    function indexOf(tab) {
        return viewState.Screens.findIndex(screen => screen.Tab === tab);
    }

    function handleChangeTabContent(effect) {
        const oldIndex = indexOf(effect.OldTab);
        const newIndex = indexOf(effect.NewTab);
        const side = newIndex < oldIndex ? -1 : 1;
        screens.itemAt(newIndex).place = side;
        screens.itemAt(oldIndex).moveToPosition(-side, effect.Animate);
        screens.itemAt(newIndex).moveToPosition(0, effect.Animate);
    }

    function handleCollectGarbage() {
        gc();
    }

    onBackPressed: viewModel.RequestQuit()

    Backdrop {
    }
    Repeater {
        id: screens

        model: root.viewState.Screens.length

        MovingScreen {
            required property int index

            width: root.width
            height: navigationBar.y
            view: root.viewState.Screens[index].View
        }
    }
    NavigationBarView {
        id: navigationBar

        anchors.bottom: parent.bottom
        width: parent.width
        currentTab: root.viewState.CurrentTab
        onChessScreenRequested: tab => root.viewModel.RequestChangeNavigationTab(tab)
    }
}
