#pragma once

#include "account/wallet/defined_transaction.h"
#include "runtime/clock.h"

#include <variant>

namespace Chess::LiveOps {

enum class LiveOpsType { Arena = 0, VoruzoRira = 1, VadoveZadire = 2 };

/// One occurrence of a timed event, as the schedule announces it.
struct LiveOpsEvent {
    struct NotSupported {};

    /// Held on the game server. The times are Unix seconds.
    struct Arena {
        QString Id;
        int StartAtUtc = 0;
        int EndAtUtc = 0;
        int CategoryId = 0;
    };

    /// Run on the device.
    struct Weekly {
        /// Both events have three prizes, and the schedule leaves out one that lists fewer.
        static constexpr std::size_t RewardCount = 3;

        QString Id;
        UtcTime StartAt;
        UtcTime EndAt;
        std::vector<Accounts::DefinedTransaction> Rewards;
    };
    struct VoruzoRira : Weekly {};
    struct VadoveZadire : Weekly {};

    std::variant<NotSupported, Arena, VoruzoRira, VadoveZadire> Details;

    /// None for an event that this version doesn't know.
    std::optional<LiveOpsType> Type() const;
    /// From the start up to but not including the end.
    bool IsTournamentAvailable(UtcTime now) const;
    QString ToString() const;

    /// Raises if the event is of another kind.
    template <class Kind>
    const Kind& As() const {
        return std::get<Kind>(Details);
    }
};

} // namespace Chess::LiveOps
