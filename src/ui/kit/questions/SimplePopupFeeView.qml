import QtQuick

// The simple popup, with a price on its accept button.
SimplePopupView {
}
