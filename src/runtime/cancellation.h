#pragma once

#include "runtime/clock.h"

#include <list>

namespace Chess {

/// A source of cancellation that also stops with other tokens, after a time, or when it is destroyed.
class CancellationSource {
public:
    explicit CancellationSource(std::initializer_list<std::stop_token> linked = {});
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() { Cancel(); }

    std::stop_token Token() const { return _source.get_token(); }
    bool IsCanceled() const { return _source.stop_requested(); }

    void Cancel();
    void CancelAfter(Clock& clock, Duration delay, TimeBase base = TimeBase::Game);

    /// Cancels the token given out so far and returns a fresh one: for work where the last request wins.
    std::stop_token Restart(std::initializer_list<std::stop_token> linked = {});

private:
    void Link(std::initializer_list<std::stop_token> tokens);

    std::stop_source _source;
    std::list<std::stop_callback<std::function<void()>>> _links;
    Timer _deadline;
};

} // namespace Chess
