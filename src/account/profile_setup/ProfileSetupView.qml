import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property var user: viewState.User

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        title: root.viewState.TitleLabelText
        onBack: root.viewModel.RequestBack()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapLarge

            PlayerAvatarView {
                objectName: "setupAvatar"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapLarge
                avatarId: root.user.AvatarID
                frameEnabled: false
                size: 400
                tappable: true
                onClicked: root.viewModel.RequestAvatarOptions()
            }
            Card {
                Layout.fillWidth: true
                visible: !root.viewState.IsError

                BodyText {
                    Layout.fillWidth: true
                    centered: true
                    text: Texts.get("online_your_name_desc")
                }
                TextBox {
                    objectName: "nameInput"
                    Layout.fillWidth: true
                    icon: "profile"
                    maximumLength: root.viewState.CharacterLimit
                    text: root.user.Username
                    onEdited: text => root.viewModel.RequestUpdateSaveButtonState(text)
                }
                CaptionText {
                    Layout.fillWidth: true
                    centered: true
                    danger: !root.viewState.IsSaveButtonInteractable
                    text: root.viewState.MinMaxCharactersText
                }
            }
            ColumnLayout {
                spacing: Theme.gap
                visible: !root.viewState.IsError

                ProfileChoiceButton {
                    objectName: "avatarButton"
                    title: Texts.get("avatar")
                    onClicked: root.viewModel.RequestAvatarOptions()

                    picture: AvatarView {
                        anchors.centerIn: parent
                        avatarId: root.user.AvatarID
                        size: 112
                    }
                }
                ProfileChoiceButton {
                    objectName: "countryButton"
                    title: Texts.get("country")
                    value: root.user.CountryName
                    onClicked: root.viewModel.RequestCountryOptionsDisplayed()

                    picture: Flag {
                        anchors.centerIn: parent
                        width: 120
                        source: root.user.FlagSprite
                    }
                }
            }
            Card {
                objectName: "errorLayout"
                Layout.fillWidth: true
                visible: root.viewState.IsError

                Notice {
                    Layout.fillWidth: true
                    buttonName: "retryButton"
                    buttonText: Texts.get("try_again")
                    icon: "warning"
                    text: Texts.get("something_went_wrong_error")
                    onClicked: root.viewModel.RequestRefreshUserData()
                }
            }
            Item {
                Layout.fillHeight: true
            }
            GameButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.mainButtonHeight
                enabled: root.viewState.IsSaveButtonInteractable
                text: Texts.get("save_button")
                onClicked: root.viewModel.UpdateProfile()
            }
        }
    }
}
