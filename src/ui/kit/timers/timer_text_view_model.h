/*
 * Joins a text state and an effect for the end of the countdown to a timer that the view model
 * owns, and that stops when the view model is cleared.
 */
#pragma once

#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess {

struct TimerTextViewState {
    QString Text;

    VIEW_FIELDS(Text)
};

namespace TimerTextViewEffect {
struct Elapsed {};
} // namespace TimerTextViewEffect

/// Runs the countdown of one `TimerText`.
class TimerTextViewModel : public ViewModel<TimerTextViewState, std::variant<TimerTextViewEffect::Elapsed>> {
    Q_OBJECT

public:
    explicit TimerTextViewModel(Clock& clock) : _timer(clock) {}

private:
    // The text stays empty until `Init` formats the seconds handed over.
    TimerTextViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver& data) override;
    void Clear() override { _timer.StopTimer(); }

    TextTimer _timer;
};

} // namespace Chess
