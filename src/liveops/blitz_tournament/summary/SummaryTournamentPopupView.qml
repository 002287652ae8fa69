import Chess.Results

SummaryPopupView {
}
