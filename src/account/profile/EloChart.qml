import QtQuick
import QtQuick.Shapes
import Chess.Ui.Framework
import Chess.Ui.Kit

// A line through the points of a `PlayerELOProgress`, over a grid with ratings and dates.
Item {
    id: root

    required property var progress
    readonly property int gridLines: 4
    readonly property int mostDots: 30
    readonly property real span: progress.MaximumRating - progress.MinimumRating
    readonly property var line: {
        const ratings = Array.from(progress.Points);
        if (ratings.length === 1)
            ratings.push(ratings[0]);
        return ratings.map((rating, index) => Qt.point(plot.width * index / (ratings.length - 1), heightOf(rating)));
    }

    function heightOf(rating) {
        return plot.height * Math.max(0, Math.min(1, (progress.MaximumRating - rating) / span));
    }

    Item {
        id: plot

        anchors.fill: parent
        anchors.leftMargin: 116
        anchors.rightMargin: Theme.gapLarge
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: 72

        Repeater {
            model: root.gridLines

            Rectangle {
                id: gridLine

                required property int index
                readonly property real fraction: index / (root.gridLines - 1)

                y: plot.height * fraction - height / 2
                width: plot.width
                height: 3
                color: Theme.sand

                CaptionText {
                    anchors.right: parent.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: Math.round(root.progress.MaximumRating - root.span * gridLine.fraction)
                }
            }
        }
        Repeater {
            model: root.progress.Labels.length

            CaptionText {
                required property int index

                x: plot.width * index / (root.progress.Labels.length - 1) - width / 2
                y: plot.height + Theme.gap
                text: root.progress.Labels[index] ?? ""
            }
        }
        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Qt.rgba(Theme.teal.r, Theme.teal.g, Theme.teal.b, 0.2)
                strokeColor: "transparent"

                PathPolyline {
                    path: [Qt.point(0, plot.height), ...root.line, Qt.point(plot.width, plot.height)]
                }
            }
            ShapePath {
                capStyle: ShapePath.RoundCap
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                strokeColor: Theme.teal
                strokeWidth: 9

                PathPolyline {
                    path: root.line
                }
            }
        }
        Repeater {
            model: root.line.length <= root.mostDots ? root.line.length : 0

            Rectangle {
                required property int index
                readonly property bool isLatest: index === root.line.length - 1

                x: (root.line[index]?.x ?? 0) - radius
                y: (root.line[index]?.y ?? 0) - radius
                width: isLatest ? 34 : 22
                height: width
                border.color: isLatest ? Theme.ink : Theme.teal
                border.width: Theme.outline
                color: isLatest ? Theme.gold : Theme.white
                radius: width / 2
            }
        }
    }
}
