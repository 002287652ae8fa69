#pragma once

#include "account/unix_time.h"
#include "online/protocol/user_records.h"

namespace Chess::Accounts {

/// The right to a golden frame around one's avatar, for a time.
struct GoldenFrame {
    /// Unix seconds.
    qint64 ExpiresAt = 0;
    QString GrantSource;

    static GoldenFrame From(const std::optional<Online::UserGoldenFrameDto>& record) {
        return record ? GoldenFrame{record->ExpiresAt, record->GrantSource} : GoldenFrame{};
    }

    bool IsValid(UtcTime now) const { return ExpiresAt >= UnixSeconds(now); }
};

} // namespace Chess::Accounts
