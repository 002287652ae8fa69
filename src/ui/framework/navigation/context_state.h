#pragma once

#include "ui/framework/navigation/chess_screen.h"
#include "ui/framework/view/view_value.h"

#include <QObject>

namespace Chess {

/// One screen in the history. Derive from `ContextState`.
class ContextStateBase : public QObject {
    Q_OBJECT

public:
    /// Names the scene. Called each time the state becomes the current one, also on the way back.
    virtual ChessScreen OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual bool CanShowAdBanner() const { return false; }
    virtual bool CanShowNotifications() const { return true; }

signals:
    /// The data has been replaced. Listeners are dropped when the state is left.
    void OnUpdate();

protected:
    void LogUpdate(const QVariant& data) const;
};

/// A screen of a context whose data is `TData`. Its constructor takes the services it needs.
template <class TData>
class ContextState : public ContextStateBase {
public:
    const TData& Data() const { return _data; }

    void Initialize(TData data) { _data = std::move(data); }

    void Update(TData data) {
        if constexpr (requires { data.Fields(); }) {
            LogUpdate(ToViewValue(data));
        } else {
            LogUpdate(TypeName<TData>());
        }
        _data = std::move(data);
        emit OnUpdate();
    }

private:
    TData _data{};
};

} // namespace Chess
