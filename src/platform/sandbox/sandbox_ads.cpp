/*
 * Plays an ad network in memory: Load makes a format ready, Show uses it up and waits, and Close
 * ends that wait with whether a reward was earned. A timer counts a rewarded ad down, while a
 * banner is only switched on and off.
 */
#include "platform/sandbox/sandbox_ads.h"

namespace Chess {

Task<> SandboxAds::Load(AdFormat format, QString) {
    if (LoadTime > Duration::zero()) {
        co_await _clock.Delay(LoadTime, Lifetime());
    }
    if (FailsToLoad) {
        throw AdException("No fill");
    }
    _loaded.insert(format);
}

void SandboxAds::Destroy(AdFormat format) {
    _loaded.erase(format);
    if (format == AdFormat::Banner) {
        SetBannerVisible(false);
    }
}

Task<bool> SandboxAds::Show(AdFormat format) {
    // The erase comes first, so a loaded ad is used up even if the call then fails.
    if (!_loaded.erase(format) || _showing || FailsToShow) {
        throw AdException("The ad is not ready");
    }
    _showing = format;
    _closed = {};
    if (format == AdFormat::Rewarded) {
        _timeToReward = VideoLength;
        _playback = _clock.Every(1s, [this] { PlaySecond(); });
    }
    emit changed();
    Pay(format);
    co_return co_await _closed.Wait(Lifetime());
}

void SandboxAds::SetBannerVisible(bool isVisible) {
    isVisible = isVisible && CanShow(AdFormat::Banner);
    if (std::exchange(_isBannerVisible, isVisible) == isVisible) {
        return;
    }
    emit changed();
    if (isVisible) {
        Pay(AdFormat::Banner);
    }
}

void SandboxAds::Close() {
    // Of the 5s, closing after three ticks leaves 2s and gives false; after five it gives true.
    // Other formats give false.
    const bool isRewardEarned = _showing == AdFormat::Rewarded && _timeToReward == 0s;
    _showing.reset();
    _timeToReward = 0s;
    _playback.Stop();
    emit changed();
    // Taken out of the member first, because the resumed caller may call Show, which sets a new
    // completion.
    std::exchange(_closed, {}).TrySetResult(isRewardEarned);
}

void SandboxAds::PlaySecond() {
    if (--_timeToReward == 0s) {
        _playback.Stop();
    }
    emit changed();
}

void SandboxAds::Pay(AdFormat format) {
    constexpr qint64 BannerMicrons = 300;
    constexpr qint64 FullScreenMicrons = 12'000;
    emit Paid(format == AdFormat::Banner ? BannerMicrons : FullScreenMicrons, "USD");
}

} // namespace Chess
