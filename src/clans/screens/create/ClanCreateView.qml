import QtQuick
import QtQuick.Layouts
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property bool isLocked: viewState.IsUnderModeration

    function handleSetClanInModerationName(effect) {
        nameInput.text = effect.ClanName;
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            padding: Theme.margin

            RowLayout {
                LineText {
                    Layout.fillWidth: true
                    text: Texts.get("clan_name")
                }
                CaptionText {
                    objectName: "clanNameLength"
                    muted: true
                    text: root.viewState.CurrentClanNameLength
                }
            }
            TextBox {
                id: nameInput

                objectName: "clanNameInput"
                Layout.fillWidth: true
                maximumLength: root.viewState.MaxClanNameLength
                placeholder: Texts.get("clan_enter_name")
                readOnly: root.isLocked
                onEdited: text => root.viewModel.HandleClanNameChange(text)
            }
            RowLayout {
                Layout.bottomMargin: Theme.gap
                Layout.topMargin: Theme.gap
                enabled: !root.isLocked
                spacing: Theme.gapLarge

                ClanChoiceTile {
                    objectName: "clanLogoChoice"
                    title: Texts.get("clan_logo")
                    onChoose: root.viewModel.RequestChooseAvatar()

                    Icon {
                        anchors.centerIn: parent
                        name: Pictures.clanLogo(root.viewState.AvatarID)
                        size: Theme.iconLarge
                    }
                }
                ClanChoiceTile {
                    objectName: "clanCountryChoice"
                    title: Texts.get("clan_country")
                    onChoose: root.viewModel.RequestChooseCountry()

                    Flag {
                        anchors.centerIn: parent
                        width: Theme.iconLarge
                        source: root.viewState.CountryFlag
                    }
                }
            }
            LineText {
                Layout.fillWidth: true
                centered: true
                text: Texts.get("clan_type")
            }
            RowLayout {
                IconButton {
                    objectName: "previousClanTypeButton"
                    icon: "arrow_left"
                    onClicked: root.viewModel.RequestClanTypeChange()
                }
                Item {
                    Layout.fillWidth: true

                    IconText {
                        objectName: "clanType"
                        anchors.centerIn: parent
                        icon: root.viewState.IsOpen ? "lock_open" : "lock"
                        size: Theme.fontHeading
                        text: root.viewState.IsOpen ? Texts.get("clan_open") : Texts.get("clan_closed")
                    }
                }
                IconButton {
                    objectName: "nextClanTypeButton"
                    icon: "arrow_right"
                    onClicked: root.viewModel.RequestClanTypeChange()
                }
            }
        }
        GameButton {
            objectName: "clanCreateButton"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.mainButtonHeight
            enabled: !root.isLocked && root.viewState.IsClanNameValid
            goldPrice: root.isLocked ? 0 : root.viewState.CreationGoldCost
            icon: root.isLocked ? "hourglass" : ""
            text: root.isLocked ? Texts.get("clan_in_moderation_text") : Texts.get("clan_create")
            onClicked: root.viewModel.RequestCreate(nameInput.text)
        }
    }
}
