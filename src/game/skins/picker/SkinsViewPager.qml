import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The skin picker.
View {
    id: root

    implicitWidth: 1000
    implicitHeight: 320

    ViewPager {
        id: pager

        objectName: "skinsPager"
        anchors.fill: parent
        arrowsVisible: true
        arrowsWiggle: root.viewState.AreArrowsUnused
        clip: true
        // An arrow turns the page at speed 40 for a moment, where any other turn goes at 15.
        arrowMoveDuration: moveDuration * 15 / 40
        arrowMoveHold: 100
        items: root.viewState.Cells
        moveDuration: Theme.quick
        pageWidth: Math.min(height * 0.8, width / 3)
        startingScreen: root.viewState.SelectedIndex

        delegate: SkinCellView {
            onTapped: root.viewModel.ClickCell(index)
        }

        onArrowClicked: root.viewModel.UseArrows()
        onPageChanged: index => {
            root.viewModel.SelectPage(index);
            // The selection stands still while the preview is open.
            goToPage(root.viewState.SelectedIndex);
        }
    }
}
