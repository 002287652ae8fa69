import QtQuick
import Chess.Ui.Framework

// A little of everything that a screen is made of.
View {
    id: root

    property bool isTabCurrent: false
    // Inside an object, so that counting notifies nobody.
    readonly property var lookUps: ({
            "count": 0
        })

    Column {
        CounterView {
            objectName: "tab"
            observeChangesManually: true
            observing: root.isTabCurrent
        }
        Repeater {
            model: [10, 20]

            OwnCounterView {
                required property int modelData

                handOver: modelData
                objectName: "own_" + modelData
            }
        }
        Text {
            objectName: "label"
            text: Texts.get("clan_remove_player_desc", ++root.lookUps.count)
        }
        TextInput {
            height: 100
            objectName: "field"
            width: 600
        }
        ListView {
            property int tapped: -1

            clip: true
            height: 400
            model: 100
            objectName: "list"
            width: 600

            delegate: TapArea {
                required property int index

                height: 100
                objectName: "entry_" + index
                width: 600

                onTapped: ListView.view.tapped = index
            }
        }
        Text {
            objectName: "late"
            text: wait.running ? "waiting" : "done"

            Timer {
                id: wait

                interval: 600000
                running: true
            }
        }
        Loader {
            sourceComponent: Item {
                objectName: "outerPart"
                width: inner.width
                height: inner.height

                Loader {
                    id: inner

                    sourceComponent: Text {
                        objectName: "innerPart"
                        text: root.isTabCurrent ? "current" : "aside"
                    }
                }
            }
        }
    }
}
