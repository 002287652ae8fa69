#pragma once

#include "platform/ad_network.h"
#include "runtime/clock.h"

#include <set>

namespace Chess {

/// Sample ads for the game's own window to draw. Any unit id will do, and the earnings are make-believe.
class SandboxAds : public AdNetwork, public LifetimeOwner {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds VideoLength = 5s;

    explicit SandboxAds(Clock& clock) : _clock(clock) {}

    // How the network behaves.
    Duration LoadTime = 300ms;
    bool FailsToLoad = false;
    bool FailsToShow = false;

    void Initialize(bool) override {}
    Task<> Load(AdFormat format, QString unitId) override;
    bool CanShow(AdFormat format) const override { return _loaded.contains(format); }
    void Destroy(AdFormat format) override;
    Task<bool> Show(AdFormat format) override;
    void SetBannerVisible(bool isVisible) override;

    /// The full-screen ad that is on screen.
    std::optional<AdFormat> Showing() const { return _showing; }
    /// What is left of a video until its reward is earned.
    std::chrono::seconds TimeToReward() const { return _timeToReward; }
    bool IsBannerVisible() const { return _isBannerVisible; }
    void Close();

signals:
    void changed();

private:
    void PlaySecond();
    void Pay(AdFormat format);

    Clock& _clock;
    std::set<AdFormat> _loaded;
    std::optional<AdFormat> _showing;
    std::chrono::seconds _timeToReward{};
    bool _isBannerVisible = false;
    Completion<bool> _closed;
    Timer _playback;
};

} // namespace Chess
