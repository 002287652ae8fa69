#pragma once

#include "runtime/task.h"

#include <QObject>

namespace Chess {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };

/// An ad couldn't be loaded or shown.
class AdException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Fetches and shows ads. It holds at most one loaded ad of each format, and answers on the main thread.
class AdNetwork : public QObject {
    Q_OBJECT

public:
    virtual void Initialize(bool pausesGameDuringAds) = 0;

    /// Raises `AdException`. A banner spans the bottom of the screen, and is hidden until it is asked for.
    virtual Task<> Load(AdFormat format, QString unitId) = 0;
    virtual bool CanShow(AdFormat format) const = 0;
    virtual void Destroy(AdFormat format) = 0;

    /// Uses up a full-screen ad. Done when it is closed, with whether its reward was earned.
    /// Raises `AdException`.
    virtual Task<bool> Show(AdFormat format) = 0;
    virtual void SetBannerVisible(bool isVisible) = 0;

signals:
    /// An impression has earned that many millionths of the currency's unit.
    void Paid(qint64 microns, const QString& currency);
};

} // namespace Chess
