import Chess.Ui.Kit

ChoicePopupBaseView {
}
