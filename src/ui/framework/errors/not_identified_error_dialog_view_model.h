/*
 * Backs an error dialog with a single text, taken from the data handed over or from a localized
 * fallback, and closes it through the dialog manager.
 */
#pragma once

#include "core/texts/localization_manager.h"
#include "ui/framework/popups/dialog_manager.h"

namespace Chess {

struct NotIdentifiedErrorDialogViewState {
    QString Description;

    VIEW_FIELDS(Description)
};

/// Says that something went wrong, or whatever `QString` it is handed.
class NotIdentifiedErrorDialogViewModel : public ViewModel<NotIdentifiedErrorDialogViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "NotIdentifiedErrorDialog";

    NotIdentifiedErrorDialogViewModel(DialogManager& dialogs, LocalizationManager& texts)
        : _dialogs(dialogs), _texts(texts) {}

    Q_INVOKABLE void Dismiss() {
        // A call that comes when the dialog is no longer attached does nothing.
        if (_dialogs.IsAttached(Tag)) {
            _dialogs.Dismiss(Tag);
        }
    }

private:
    NotIdentifiedErrorDialogViewState InitState(const HandOver& data) override {
        // Missing data and an empty string handed over look the same here, and both end in the
        // fallback text.
        const QString description = data.Or(QString());
        return {description.isEmpty() ? _texts.Localize("something_went_wrong_error") : description};
    }

    DialogManager& _dialogs;
    LocalizationManager& _texts;
};

} // namespace Chess
