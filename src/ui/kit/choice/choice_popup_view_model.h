#pragma once

#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess {

class LocalizationManager;

/// What the opener of a choice popup hands over.
struct ChoiceRequest {
    /// A country code, or a logo's id in decimal. With an unknown one nothing is marked.
    QString CurrentId;
    /// Runs on "Select", before the popup closes. The id is empty if the player tapped nothing.
    std::function<void(const QString& id)> OnItemSelected;
};

struct ChoiceItem {
    QString Id;
    QString Icon;
    QString Caption;
    /// A tag stuck on the picture, such as "Free".
    QString Label;

    VIEW_FIELDS(Id, Icon, Caption, Label)
};

struct ChoicePopupBaseViewState {
    QString TitleText;
    QString SelectButtonText;
    std::vector<ChoiceItem> Items;
    /// The marked item, or -1.
    int MarkedIndex = -1;

    VIEW_FIELDS(TitleText, SelectButtonText, Items, MarkedIndex)
};

/// Lets the player pick one picture out of many.
class ChoicePopupViewModel : public ViewModel<ChoicePopupBaseViewState> {
    Q_OBJECT

public:
    Q_INVOKABLE void Choose(int index);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void RequestClose() { _ui.ClosePopup(_tag); }

protected:
    ChoicePopupViewModel(UIManager& ui, LocalizationManager& texts, QString tag, QString titleKey);

private:
    virtual std::vector<ChoiceItem> GetItems() const = 0;
    ChoicePopupBaseViewState InitState(const HandOver& data) override;
    void Clear() override { _onItemSelected = {}; }

    UIManager& _ui;
    LocalizationManager& _texts;
    const QString _tag;
    const QString _titleKey;
    QString _currentSelection;
    std::function<void(const QString&)> _onItemSelected;
};

} // namespace Chess
