#pragma once

#include <QObject>

namespace Chess {

/// What popups and transitions ask of the banner ad. The ad policy listens, and has the last word.
class BannerRequests : public QObject {
    Q_OBJECT

signals:
    void HideBanner();
    void ShowBannerAd();
};

} // namespace Chess
