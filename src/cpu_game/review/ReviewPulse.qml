import QtQuick
import Chess.Ui.Kit

// Makes its parent swell and settle again and again, to draw the eye to a button of the review.
PulsingAnimation {
    peak: 1.3
    halfTime: 350
    returnTime: 500
}
