pragma Singleton
import QtQuick

// Every colour, size and duration of the game's look. Sizes are in stage units, durations in milliseconds.
QtObject {
    // Colours
    readonly property color backdropTop: "#15505a"
    readonly property color backdropBottom: "#0a2a35"
    readonly property color dim: "#b3041419"
    readonly property color card: "#fff6e0"
    readonly property color cardShade: "#e3d2ab"
    readonly property color outline: "#1d2a33"
    readonly property color textOnCard: "#1d2a33"
    readonly property color textOnBackdrop: "#fff6e0"
    readonly property color action: "#2e8540"
    readonly property color actionLip: "#1d5c2b"
    readonly property color gold: "#ffb627"
    readonly property color energy: "#8a5cf0"
    readonly property color danger: "#c8372d"

    // Shapes and spaces
    readonly property int radiusSmall: 20
    readonly property int radius: 36
    readonly property int radiusLarge: 56
    readonly property int spacingSmall: 16
    readonly property int spacing: 32
    readonly property int spacingLarge: 56
    readonly property int buttonHeight: 140
    readonly property int buttonLip: 12

    // Type
    readonly property string fontFamily: "Manrope"
    readonly property int fontBody: 40
    readonly property int fontButton: 48
    readonly property int fontTitle: 64

    // Durations
    readonly property int durationShort: 120
    readonly property int duration: 200
    readonly property int durationLong: 400
}
