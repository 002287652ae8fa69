#pragma once

#include <QString>

namespace Chess {

/// The system's plain message box. One shows at a time.
class AlertDialog {
public:
    virtual ~AlertDialog() = default;

    /// Replaces the alert that is showing, if any.
    virtual void DisplayDialog(const QString& title, const QString& message) = 0;
    virtual void Dismiss() = 0;
};

} // namespace Chess
