ChoicePopupBaseView {
    showsFlags: true
}
