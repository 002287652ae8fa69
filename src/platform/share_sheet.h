#pragma once

#include <QObject>

namespace Chess {

struct ShareRequest {
    QString Body;
    QString Subject;
    QString MimeType = "text/plain";
    QString ChooserTitle;
};

/// Hands a text to another app of the player's choice.
class ShareSheet : public QObject {
    Q_OBJECT

public:
    virtual void Share(const ShareRequest& request) = 0;

signals:
    /// There is no app to choose from, so the text went to the clipboard. The player should be told.
    void CopiedInstead();
};

} // namespace Chess
