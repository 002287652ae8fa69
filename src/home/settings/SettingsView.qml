import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property var switches: viewState.GameplaySettingsState

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        title: tabs.tabs[tabs.currentIndex].text
        onBack: root.viewModel.RequestBack()

        TabButtonsGroup {
            id: tabs

            width: parent.width
            currentIndex: root.viewState.SupportContentActive ? 1 : 0
            tabs: [{
                    "name": "settingsContentButton",
                    "icon": "settings",
                    "text": Texts.get("menu_settings")
                }, {
                    "name": "supportContentButton",
                    "icon": "question",
                    "text": Texts.get("support_title")
                }]
            onSelected: index => index === 0 ? root.viewModel.RequestSettingsContent() : root.viewModel.RequestSupportContent()
        }
        ScrollColumn {
            id: settingsContent

            objectName: "settingsContent"
            anchors.fill: parent
            anchors.topMargin: tabs.height + Theme.gap
            visible: !root.viewState.SupportContentActive

            Card {
                Layout.fillWidth: true

                SettingRow {
                    icon: "language"
                    text: Texts.get("settings_language_title")

                    IconButton {
                        objectName: "previousLanguageButton"
                        icon: "arrow_left"
                        size: 116
                        onClicked: root.viewModel.RequestPreviousLanguage()
                    }
                    LineText {
                        objectName: "currentLanguage"
                        Layout.preferredWidth: 272
                        centered: true
                        text: Texts.get("curr_lang_key")
                    }
                    IconButton {
                        objectName: "nextLanguageButton"
                        icon: "arrow_right"
                        size: 116
                        onClicked: root.viewModel.RequestNextLanguage()
                    }
                }
                SettingRow {
                    icon: root.switches.SoundEnabled ? "sound_on" : "sound_off"
                    text: Texts.get("settings_sounds_title")

                    ToggleSwitch {
                        objectName: "soundSwitch"
                        checked: root.switches.SoundEnabled
                        onToggled: isOn => root.viewModel.RequestSoundChange(isOn)
                    }
                }
                SettingRow {
                    icon: "vibration"
                    text: Texts.get("vibration_key")

                    ToggleSwitch {
                        objectName: "vibrationSwitch"
                        checked: root.switches.VibrationEnabled
                        onToggled: isOn => root.viewModel.RequestVibrationsChange(isOn)
                    }
                }
                SettingRow {
                    icon: "target"
                    text: Texts.get("settings_move_highlights_description")

                    ToggleSwitch {
                        objectName: "moveHighlightsSwitch"
                        checked: root.switches.MovesHighlightEnabled
                        onToggled: isOn => root.viewModel.RequestMoveHighlightChange(isOn)
                    }
                }
                SettingRow {
                    icon: "board"
                    isLast: true
                    text: Texts.get("settings_available_pieces_description")

                    ToggleSwitch {
                        objectName: "availablePieceHighlightsSwitch"
                        checked: root.switches.AvailablePieceHighlightEnabled
                        onToggled: isOn => root.viewModel.RequestAvailablePieceHighlightsChange(isOn)
                    }
                }
            }
            AccountSettingsView {
                Layout.fillWidth: true
            }
        }
        ScrollColumn {
            objectName: "supportContent"
            anchors.fill: settingsContent
            visible: root.viewState.SupportContentActive

            ContactUsServiceMail {
                Layout.fillWidth: true
            }
            SocialMediaPanel {
                Layout.fillWidth: true
            }
            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 420
                Layout.preferredHeight: 170
                Layout.topMargin: Theme.gap
                source: "brand/logo"
            }
            BodyText {
                objectName: "versionNumber"
                Layout.fillWidth: true
                centered: true
                muted: true
                text: Texts.get("game_version") + " " + root.viewState.ApplicationVersion
            }
            CaptionText {
                objectName: "userIdText"
                Layout.fillWidth: true
                Layout.topMargin: -Theme.gapSmall
                centered: true
                muted: true
                text: Texts.get("support_player_id", root.viewState.PlayerId)
                visible: root.viewState.PlayerId !== ""
            }
        }
    }
}
