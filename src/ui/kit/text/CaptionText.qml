import QtQuick
import Chess.Ui.Framework

// A small, quiet note beside something else.
BodyText {
    size: Theme.fontCaption
    muted: true
    font.weight: Font.Bold
}
