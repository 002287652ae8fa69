import QtQuick

// Blacks out its parent between `darken()` and `whiten()`.
Rectangle {
    function darken() {
        visible = true;
    }

    function whiten() {
        visible = false;
    }

    anchors.fill: parent
    color: "black"
    visible: false
}
