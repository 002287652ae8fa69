#pragma once

#include "ui/framework/view/view_catalog.h"
#include "ui/framework/window/window.h"

namespace Chess {

/// A view that has been asked for. It is created at the next turn of the event loop, so that its opener
/// finishes first, and removed when this is destroyed.
class OpenedView : public LifetimeOwner {
public:
    void Show();
    void Hide();

private:
    friend class ViewOpener;
    OpenedView() = default;

    std::unique_ptr<IOpenView> _view;
    void (IOpenView::*_request)() = nullptr;
};

/// Opens views by name for the managers of scenes, popups and dialogs.
class ViewOpener {
public:
    explicit ViewOpener(ViewCatalog& catalog) : _catalog(catalog) {}

    /// Until a window is set, and after it is unset, no view is created.
    void SetWindow(IWindow* window) { _window = window; }

    /// Raises `std::logic_error` if no such view is registered.
    void Check(const QString& name) const { _catalog.Get(name); }
    std::unique_ptr<OpenedView> Open(ViewLayer layer, const QString& name, HandOver data = {});
    /// Creates the view before returning.
    std::unique_ptr<IOpenView> OpenNow(ViewLayer layer, const QString& name);
    /// For a view that will soon be opened, by name or by a `Loader`: see `IWindow::Prepare`.
    void Prepare(const QString& name);

private:
    ViewCatalog& _catalog;
    IWindow* _window = nullptr;
};

} // namespace Chess
