/*
 * Puts the starting time on show at once, then hands over to the timer, whose new texts become the
 * state and whose end becomes an effect.
 */
#include "ui/kit/timers/timer_text_view_model.h"

namespace Chess {

void TimerTextViewModel::Init(const HandOver& data) {
    const QVariantMap setup = data.Or(QVariant()).toMap();
    const double seconds = setup["seconds"].toDouble();
    const bool showSeconds = setup["showSeconds"].toBool();
    const bool twoFields = setup["twoFields"].toBool();
    SetState({FormatTimerText(static_cast<qint64>(std::max(seconds, 0.0)), showSeconds, twoFields)});
    // Less than a second shows as zero and raises no `Elapsed`.
    if (seconds < 1) {
        return;
    }
    // Observed before the timer is set up and started, since starting may change the text at once.
    Observe(_timer, &TextTimer::OnTextChanged, [this](const QString& text) { SetState({text}); });
    Observe(_timer, &TextTimer::OnTimer, [this] { RaiseEffect(TimerTextViewEffect::Elapsed()); });
    _timer.Setup(seconds, true, showSeconds, twoFields);
    _timer.StartTimer();
}

} // namespace Chess
