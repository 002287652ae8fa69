import QtQuick

// The moves of an analysed game, with a marker on each that has a remark.
Timeline {
    iconPositionYOffset: 40
    maximumEventOffset: 11
    minimumEventOffset: 10.5
}
