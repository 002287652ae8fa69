#pragma once

#include "online/match/session/delegates.h"

#include <deque>

namespace Chess::Online {

/// Hands a match's envelopes to its delegates in order, a batch at a time. What runs while there is no match
/// delegate is kept for it, so the game screen misses nothing while it loads. Delegates may call back in.
class Queue {
public:
    IMatchmakingMessageQueueDelegate* MatchmakingDelegate = nullptr;

    /// A delegate's error is reported, and leaves the later envelopes for the next batch.
    void Enqueue(MessageEnvelope envelope);

    IMatchMessageQueueDelegate* MatchDelegate() const { return _matchDelegate; }
    /// Drops the envelopes that haven't run, and replays those that were kept.
    void SetMatchDelegate(IMatchMessageQueueDelegate* delegate);

    /// Drops every envelope until a match delegate is set.
    void Cancel();
    void Dispose();

private:
    void ProcessAll();
    void LogArrival(const MessageEnvelope& envelope) const;
    void TellMatchmaking(const MessageEnvelope& envelope);
    void TellMatch(const MessageEnvelope& envelope);

    std::deque<MessageEnvelope> _queue;
    std::deque<MessageEnvelope> _postponedQueue;
    IMatchMessageQueueDelegate* _matchDelegate = nullptr;
    bool _isCancelled = false;
};

} // namespace Chess::Online
