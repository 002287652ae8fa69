PlayMorePopup {
    icon: "swords"
    onPlayClicked: viewModel.RequestPlayOnline()
}
