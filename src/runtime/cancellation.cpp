/*
 * Stops a token by direct call, deadline or linked token, and can start afresh with a new one.
 */
#include "runtime/cancellation.h"

namespace Chess {

CancellationSource::CancellationSource(std::initializer_list<std::stop_token> linked) {
    Link(linked);
}

void CancellationSource::Cancel() {
    _deadline.Stop();
    _source.request_stop();
}

void CancellationSource::CancelAfter(Clock& clock, Duration delay, TimeBase base) {
    // The copied source shares its stop state with `_source`. Assigning the timer cancels an
    // earlier deadline.
    _deadline = clock.After(delay, [source = _source]() mutable { source.request_stop(); }, base);
}

std::stop_token CancellationSource::Restart(std::initializer_list<std::stop_token> linked) {
    // Comes before the source is replaced, as nothing here could stop the old tokens afterwards.
    Cancel();
    _links.clear();
    _source = {};
    Link(linked);
    return Token();
}

void CancellationSource::Link(std::initializer_list<std::stop_token> tokens) {
    for (const auto& token : tokens) {
        _links.emplace_back(token, [source = _source]() mutable { source.request_stop(); });
    }
}

} // namespace Chess
