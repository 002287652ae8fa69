import QtQuick
import Chess.Ui.Framework

// How far the player is through the games that open the ranking.
// Its `viewState` is an `OnboardingProgressBarViewState`.
ProgressBarView {
    id: root

    property bool _hasCompleted: false
    readonly property string _request: viewState ? [viewState.InitialProgress, viewState.TargetValue, viewState.InstantView].join() : ""

    // A fill ended short of the end.
    signal onboardingProgress
    // A fill reached the end, for the first time.
    signal onboardingCompleted

    function setOnboardingProgressFill(newProgress) {
        fill.to = newProgress;
        fill.restart();
    }

    function _render() {
        if (!viewState)
            return;
        fill.stop();
        const target = viewState.TargetValue ?? null;
        value = viewState.InstantView ? target ?? 0 : viewState.InitialProgress;
        if (!viewState.InstantView && target !== null)
            setOnboardingProgressFill(target);
    }

    animated: false
    fillColor: Theme.amber
    text: viewState?.ProgressText ?? ""
    on_RequestChanged: _render()
    Component.onCompleted: _render()

    NumberAnimation {
        id: fill

        target: root
        property: "value"
        duration: 700
        easing.type: Easing.OutQuad
        onFinished: {
            if (root.value < 1) {
                root.onboardingProgress();
            } else if (!root._hasCompleted) {
                root._hasCompleted = true;
                root.onboardingCompleted();
            }
        }
    }
}
