import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// How many uses a button has left, or a plus sign that offers more. Give it the controller's `Badge`.
Tag {
    property QtObject badge

    implicitHeight: Theme.iconSmall + Theme.gapTiny
    visible: badge?.IsVisible ?? false
    color: badge?.IsAvailable ? Theme.green : Theme.slate
    opacity: badge?.IsInteractable ?? true ? 1 : 0.5
    size: badge?.FontSize > 0 ? badge.FontSize : Theme.fontCaption
    text: badge?.Counter ?? ""
}
