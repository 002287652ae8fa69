#pragma once

#include "results/summary/popup_data.h"

#include <QUrl>

namespace Chess::Online {

/// Where the timed events meet quick games.
class QuickGameEvents : public QObject {
    Q_OBJECT

public:
    /// A QML file that is laid over the list of rooms, for the events' banners and flying points.
    /// Its view model may ask `QuickRoomsViewModel::IsLiveOpsPointAnimationEnabled`.
    QUrl RoomsOverlay;
    /// A QML file below the list of rooms, which makes way for its height.
    QUrl RoomsBanner;
    /// Set by a listener if the game scored a point, which then flies on the way back. False at each start.
    bool WonLiveOps = false;

signals:
    void GameEntered();
    void GameEnded(Chess::Results::Outcome outcome);
    /// Instead of an end: the server lost the game, which counts for nothing.
    void GameVoided();
};

} // namespace Chess::Online
