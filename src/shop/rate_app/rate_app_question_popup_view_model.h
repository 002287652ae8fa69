/*
 * Shows a localized yes or no question and passes the answer to the callbacks handed over by the
 * opener, closing the popup before either of them runs.
 */
#pragma once

#include "core/texts/localization_manager.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Shop {

struct RateAppQuestion {
    std::function<void()> OnConfirmButtonClick;
    std::function<void()> OnDenyButtonClick;
};

struct RateAppQuestionPopupViewState {
    QString DoYouLikeChessText;

    VIEW_FIELDS(DoYouLikeChessText)
};

/// Opened by `RateApp`. Only the first answer counts.
class RateAppQuestionPopupViewModel : public ViewModel<RateAppQuestionPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "RateAppQuestionPopupView";

    RateAppQuestionPopupViewModel(UIManager& ui, LocalizationManager& texts) : _ui(ui), _texts(texts) {}

    // The exchange empties _question before anything else runs, so a second tap finds no action,
    // and the taken action outlives a Clear during the closing.
    Q_INVOKABLE void Confirm() { Answer(std::exchange(_question, {}).OnConfirmButtonClick); }
    Q_INVOKABLE void Deny() { Answer(std::exchange(_question, {}).OnDenyButtonClick); }

private:
    RateAppQuestionPopupViewState InitState(const HandOver& data) override {
        // Opened without a question, the popup has no actions, and both buttons merely close it.
        _question = data.Or(RateAppQuestion());
        return {_texts.Localize("do_you_like_chess")};
    }

    void Clear() override { _question = {}; }

    void Answer(const std::function<void()>& action) {
        _ui.ClosePopup(Tag);
        if (action) {
            action();
        }
    }

    UIManager& _ui;
    LocalizationManager& _texts;
    RateAppQuestion _question;
};

} // namespace Chess::Shop
