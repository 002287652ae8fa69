#pragma once

#include "fixture/test_phone.h"
#include "platform/sandbox/sandbox_ads.h"

// For the view models that use ads, the rate question, the shop popup or the currency panel:
//
//     Use(RegisterTestPlayerData);
//     Use(RegisterTestShop);
//     StartShop(*this);
//
// These are the real services over the sandboxes. Videos load at once; nothing else shows until a test asks.

namespace Chess::Testing {

/// `Shop::RegisterAdsAndPanels`, the sandboxes, and a shop popup that is only a name.
void RegisterTestShop(Services& services);

/// What start-up does, for a player who agrees to ads. Call it again after a restart.
void StartShop(TestPhone& phone);

/// Makes the next `ShowInterstitialAdAsync` show one, and the next `TryShowRateApp` ask.
void MakeInterstitialDue(TestPhone& phone);
void MakeRateQuestionDue(TestPhone& phone);

/// Sits through the break and the ad that have just begun, and closes it. A video is watched to its end; to
/// cut one short, call `Get<SandboxAds>().Close()`. Fails the test if no ad shows.
void WatchAd(TestPhone& phone);

} // namespace Chess::Testing
