pragma Singleton
import QtQuick

// Every colour, size and duration of the game's look. Sizes are units of the 1080 × 1920 layout.
QtObject {
    // Surfaces, from the darkest. The pictures use the same palette.
    readonly property color ink: "#14262e"
    readonly property color night: "#0a2b34"
    readonly property color backdropBottom: "#0d3640"
    readonly property color deep: "#15505a"
    readonly property color backdropTop: "#1b6670"
    readonly property color sand: "#f0e0bc"
    readonly property color ivory: "#fff6e0"
    readonly property color white: "#ffffff"
    readonly property color scrim: "#c7061a20"
    readonly property color shadow: "#40041419"
    readonly property color gloss: "#38ffffff"

    // Green is the main action, teal any other, amber gold and offers, violet energy, red only danger.
    readonly property color green: "#52bf40"
    readonly property color teal: "#22a89c"
    readonly property color blue: "#3f9ff0"
    readonly property color amber: "#ffb526"
    readonly property color orange: "#ff9433"
    readonly property color violet: "#a66bff"
    readonly property color red: "#ee5347"
    readonly property color wood: "#b8773f"
    readonly property color slate: "#8499a8"
    readonly property color gold: "#ffd447"
    readonly property color highlight: "#ffe596"

    // Text, each at 4.5:1 or better on its kind of surface.
    readonly property color textOnDark: ivory
    readonly property color mutedOnDark: "#bfe3df"
    readonly property color dangerOnDark: "#ffc0b6"
    readonly property color textOnLight: ink
    readonly property color mutedOnLight: "#4b5f68"
    readonly property color dangerOnLight: "#b3262c"
    readonly property color chatOwnText: "#7d3423"
    readonly property color chatOtherText: "#621600"
    readonly property color chatEventName: "#e77107"

    readonly property string fontFamily: "Manrope"
    readonly property int fontSmallest: 24
    readonly property int fontCaption: 32
    readonly property int fontBody: 40
    readonly property int fontButton: 50
    readonly property int fontHeading: 52
    readonly property int fontTitle: 64
    readonly property int fontHuge: 104

    readonly property int gapTiny: 8
    readonly property int gapSmall: 16
    readonly property int gap: 28
    readonly property int gapLarge: 48
    readonly property int margin: 44
    readonly property int radiusSmall: 22
    readonly property int radius: 36
    readonly property int radiusLarge: 56
    readonly property int outline: 5
    readonly property int lip: 14

    readonly property int iconSmall: 56
    readonly property int icon: 84
    readonly property int iconLarge: 220
    readonly property int buttonHeight: 140
    readonly property int mainButtonHeight: 170
    readonly property int touchSize: 130
    readonly property int rowHeight: 150
    readonly property int titleBarHeight: 180
    readonly property int popupWidth: 920

    // Milliseconds.
    readonly property int instant: 60
    readonly property int quick: 150
    readonly property int normal: 250
    readonly property int slow: 500

    // The lit and the shadowed side of a material.
    function lit(color) {
        return Qt.tint(color, "#47ffffff");
    }

    function shaded(color) {
        return Qt.tint(color, color.hslLightness > 0.8 ? "#4db08a3e" : "#5210182e");
    }

    // Whether the nearest surface around an item, one with an `isLight` property, is a light one.
    function isOnLight(item) {
        for (let surface = item.parent; surface; surface = surface.parent) {
            if (surface.isLight !== undefined)
                return surface.isLight;
        }
        return false;
    }
}
