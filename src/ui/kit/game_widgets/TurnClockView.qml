import QtQuick

// The clock of an online game, described by a `TurnClockViewState`.
ClockView {
    required property var viewState
    readonly property int shakeCount: viewState.ShakeCount

    dim: viewState.IsDim
    disconnectedText: viewState.DisconnectedText
    runningOut: viewState.IsRunningOut
    shown: viewState.IsVisible
    text: viewState.TimeText
    onShakeCountChanged: {
        if (shakeCount > 0)
            shake();
    }
}
