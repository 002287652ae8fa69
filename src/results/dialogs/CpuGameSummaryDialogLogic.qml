import QtQuick

SummaryDialogLogic {
}
