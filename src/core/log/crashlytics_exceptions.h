/*
 * Records a profile fault with the crash reporter, after attaching the current user's id and the
 * local name, country code and avatar. The order matters: the id and keys are set first, so that
 * they are in place when the exception is recorded.
 */
#pragma once

#include "platform/crash_reporter.h"
#include "platform/identity.h"

namespace Chess {

/// Reports faults of the player's profile, with what is needed to find the player.
class CrashlyticsExceptions {
public:
    struct Profile {
        QString Name;
        QString CountryCode;
        int AvatarId = 0;
    };

    CrashlyticsExceptions(CrashReporter& reporter, Identity& identity)
        : _reporter(reporter), _identity(identity) {}

    void LogPlayerProfileException(const Profile& profile, const QString& message) {
        const auto user = _identity.CurrentUser();
        // A missing or invalid user is written out as "Unregistered", so that an id set by an
        // earlier report doesn't stay attached to this one.
        _reporter.SetUserId(user && user->IsValid() ? user->UserId : "Unregistered");
        _reporter.SetCustomKey("local_profile_username", profile.Name);
        _reporter.SetCustomKey("local_profile_country_code", profile.CountryCode);
        _reporter.SetCustomKey("local_profile_avatar", QString::number(profile.AvatarId));
        _reporter.RecordException(message);
    }

private:
    CrashReporter& _reporter;
    Identity& _identity;
};

} // namespace Chess
