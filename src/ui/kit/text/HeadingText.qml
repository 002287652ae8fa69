import QtQuick
import Chess.Ui.Framework

// The heading of a card or a section.
BodyText {
    size: Theme.fontHeading
    font.weight: Font.ExtraBold
}
