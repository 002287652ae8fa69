import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

SandboxSheet {
    id: root

    objectName: "consentSheet"
    icon: "question"
    note: Texts.get("sandbox_consent_note")
    title: Texts.get("sandbox_consent_title")

    GameButton {
        objectName: "grantConsentButton"
        Layout.fillWidth: true
        text: Texts.get("sandbox_consent_grant")
        onClicked: root.sandbox.viewModel.AnswerConsent(true)
    }

    GameButton {
        objectName: "refuseConsentButton"
        Layout.fillWidth: true
        color: Theme.teal
        text: Texts.get("sandbox_consent_refuse")
        onClicked: root.sandbox.viewModel.AnswerConsent(false)
    }
}
