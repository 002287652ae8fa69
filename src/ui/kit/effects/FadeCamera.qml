import QtQuick

// Blacks out its parent between `darken()` and `whiten()`.
Rectangle {
    function darken() {
        setOverlay(true);
    }

    function whiten() {
        setOverlay(false);
    }

    function setOverlay(isDark) {
        visible = isDark;
    }

    anchors.fill: parent
    color: "black"
    visible: false
}
