#pragma once

#include "runtime/clock.h"
#include "ui/framework/window/view_opener.h"

#include <list>

namespace Chess {

/// Shows dialogs that are made on demand, by the name of their view, which is also their tag. Unlike popups,
/// several can be up at once. They go with their scene. Misuse raises `std::logic_error`.
class DialogManager {
public:
    using Action = std::function<void()>;

    static constexpr Duration HideDuration = 450ms;

    DialogManager(ViewOpener& opener, ViewCatalog& catalog, Clock& clock);

    /// Creates the dialog and shows it. `data` goes to its view model.
    void Attach(const QString& tag, HandOver data = {});
    /// False from the moment that it starts to hide.
    bool IsAttached(const QString& tag) const;

    /// Hides the dialog, then runs the action and destroys it.
    void Dismiss(const QString& tag, Action onHideAction = {});
    /// The action runs after the last has hidden; with no dialog, never.
    void DismissAll(Action onAllDialogsHiddenAction = {});

    /// Destroys the dialog at once.
    void Remove(const QString& tag);
    void RemoveAll() { std::exchange(_dialogs, {}).clear(); }

private:
    struct Dialog {
        QString Tag;
        std::unique_ptr<OpenedView> View;
        Action OnHide;
        Timer Hiding;
    };

    void Destroy(const QString& tag);

    ViewOpener& _opener;
    ViewCatalog& _catalog;
    Clock& _clock;
    std::list<Dialog> _dialogs;
};

} // namespace Chess
