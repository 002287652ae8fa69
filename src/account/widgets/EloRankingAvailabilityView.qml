PlayMorePopup {
    icon: "ranking"
    onPlayClicked: viewModel.RequestClose()
}
