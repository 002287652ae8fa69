import Chess.Ui.Kit

ChoicePopupBaseView {
    showsFlags: true
}
