import QtQuick
import Chess.Ui.Framework

View {
    id: root

    property int greetings: 0

    function handleGreet(effect) {
        greetings += effect.Times;
    }

    height: 200
    width: 900

    onBackPressed: viewModel.Add(1000)

    Text {
        objectName: "count"
        text: root.viewState.Count
    }
    Row {
        y: 50

        TapArea {
            height: 100
            objectName: "add"
            width: 100

            onTapped: root.viewModel.Add(1)
        }
        TapArea {
            height: 100
            objectName: "fail"
            width: 100

            onTapped: root.viewModel.Fail()
        }
        Repeater {
            delegate: Text {
                required property var item

                objectName: "row_" + item.Id
                text: item.Feeling ?? "none"
            }
            model: KeyedListModel {
                items: root.viewState.Rows
                key: "Id"
            }
        }
    }
}
