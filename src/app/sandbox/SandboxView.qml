import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property bool _hasSheet: viewState.Sheet !== "None"

    modal: _hasSheet
    stageLayer: "system"
    onBackPressed: viewModel.RequestBack()

    SandboxBanner {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.viewState.IsBannerVisible
    }

    Repeater {
        model: ["Consent", "Ad", "Payment", "Review"]

        Loader {
            required property string modelData

            anchors.fill: parent
            active: root.viewState.Sheet === modelData
            Component.onCompleted: setSource("Sandbox" + modelData + ".qml", {
                    "sandbox": root
                })
        }
    }
}
