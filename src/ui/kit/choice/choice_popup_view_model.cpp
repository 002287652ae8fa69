/*
 * Runs a popup for picking one item: the subclass supplies the items, a tap moves the mark, and
 * confirming reports the choice and closes.
 */
#include "ui/kit/choice/choice_popup_view_model.h"

#include "core/texts/localization_manager.h"

namespace Chess {

ChoicePopupViewModel::ChoicePopupViewModel(UIManager& ui, LocalizationManager& texts, QString tag,
                                           QString titleKey)
    : _ui(ui), _texts(texts), _tag(std::move(tag)), _titleKey(std::move(titleKey)) {}

ChoicePopupBaseViewState ChoicePopupViewModel::InitState(const HandOver& data) {
    const auto request = data.Or(ChoiceRequest());
    _onItemSelected = request.OnItemSelected;
    // The marked item does not count as a choice, so confirming without a tap reports an empty id.
    _currentSelection.clear();

    const std::vector<ChoiceItem> items = GetItems();
    const auto current = std::ranges::find(items, request.CurrentId, &ChoiceItem::Id);
    return {_texts.Localize(_titleKey), _texts.Localize("select"), items,
            current == items.end() ? -1 : static_cast<int>(current - items.begin())};
}

void ChoicePopupViewModel::Choose(int index) {
    // An index out of range throws here, before the selection or the mark changes.
    _currentSelection = State().Items.at(index).Id;
    Update([index](auto& state) { state.MarkedIndex = index; });
}

void ChoicePopupViewModel::Confirm() {
    // Taking the callback out first means that a second confirm cannot report again.
    if (const auto report = std::exchange(_onItemSelected, {})) {
        report(_currentSelection);
    }
    RequestClose();
}

} // namespace Chess
