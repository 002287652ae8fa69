import QtQuick

// Gives a group of shrinking texts one size: that of the smallest.
Item {
    id: root

    property list<Text> textList

    function fitFontSize() {
        const texts = Array.from(textList);
        const smallest = Math.min(...texts.map(text => text.fontInfo.pixelSize));
        for (const text of texts) {
            text.fontSizeMode = Text.FixedSize;
            text.font.pixelSize = smallest;
        }
    }

    // Waits for a frame, in which layouts give the texts their widths.
    Delay {
        running: root.visible
        onFinished: root.fitFontSize()
    }
}
