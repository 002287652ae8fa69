import QtQuick
import Chess.Ui.Framework

// The hint button with its price or "Free", described by a `HintButtonViewState`.
IconButton {
    required property var viewState

    objectName: "hintButton"
    caption: Texts.get("action_hint")
    enabled: viewState.IsInteractable
    goldPrice: Number(viewState.HintCostText) || 0
    icon: "hint"
    tag: viewState.IsFree ? Texts.get("free") : ""
}
