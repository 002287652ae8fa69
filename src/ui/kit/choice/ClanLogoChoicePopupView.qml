ChoicePopupBaseView {
}
