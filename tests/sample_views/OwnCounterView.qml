import QtQuick

CounterView {
}
