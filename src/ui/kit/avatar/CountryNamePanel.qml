import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A country's English name; invisible for an unknown code.
Chip {
    property string countryCode

    text: countryCode !== "" ? Pictures.countryName(countryCode) : ""
    visible: text !== ""
}
