#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess::Results {

struct UnfinishedGameDialogViewState {
    QString CurrentDifficultyLevelText;

    VIEW_FIELDS(CurrentDifficultyLevelText)
};

/// The question whether to continue an unfinished game against the engine, whose level the holder hands over
/// as an `int`. The holder answers the view's buttons.
class UnfinishedGameDialogViewModel : public ViewModel<UnfinishedGameDialogViewState> {
    Q_OBJECT

private:
    UnfinishedGameDialogViewState InitState(const HandOver& data) override {
        return {QString::number(data.As<int>())};
    }
};

} // namespace Chess::Results
