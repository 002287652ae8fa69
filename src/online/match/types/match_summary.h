#pragma once

#include "online/match/types/show_summary.h"

#include <QObject>

#include <functional>

namespace Chess::Online {

/// Keeps a game's summary for the result popups, which may open before or after it arrives.
class MatchSummary : public QObject {
    Q_OBJECT

public:
    const std::optional<ShowSummary>& Last() const { return _lastMatchSummary; }

    void SetMatchSummary(ShowSummary summary) {
        emit OnShowSummaryReceived(_lastMatchSummary.emplace(std::move(summary)));
    }

    /// Listens for as long as the context lives. If there is a summary already, all listeners hear it now.
    QMetaObject::Connection Listen(const QObject& context, std::function<void(const ShowSummary&)> listener) {
        auto connection = connect(this, &MatchSummary::OnShowSummaryReceived, &context, std::move(listener));
        if (_lastMatchSummary) {
            emit OnShowSummaryReceived(*_lastMatchSummary);
        }
        return connection;
    }

signals:
    void OnShowSummaryReceived(const Chess::Online::ShowSummary& summary);

private:
    std::optional<ShowSummary> _lastMatchSummary;
};

} // namespace Chess::Online
