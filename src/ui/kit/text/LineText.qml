import QtQuick
import Chess.Ui.Framework

// One bold line, such as a name or a number. It shrinks to its width, and only then is cut short.
BodyText {
    elide: Text.ElideRight
    font.weight: Font.ExtraBold
    fontSizeMode: Text.HorizontalFit
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.NoWrap
}
