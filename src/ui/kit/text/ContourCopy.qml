import QtQuick

// One of the copies that a `ContourRing` lays under its text, which gives it the rest of its look.
Text {
    Accessible.ignored: true
    textFormat: Text.PlainText
}
