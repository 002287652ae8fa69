/*
 * Turns a request for a view into a task on the current thread's queue, and hands back an owner
 * that the view is put into later. Show and Hide work at once on a view that exists, and otherwise
 * are kept for it.
 */
#include "ui/framework/window/view_opener.h"

#include "runtime/thread_queue.h"

namespace Chess {

void OpenedView::Show() {
    // Only the latest request is remembered, so Show followed by Hide before creation runs just
    // Hide.
    _request = &IOpenView::Show;
    if (_view) {
        _view->Show();
    }
}

void OpenedView::Hide() {
    _request = &IOpenView::Hide;
    if (_view) {
        _view->Hide();
    }
}

std::unique_ptr<OpenedView> ViewOpener::Open(ViewLayer layer, const QString& name, HandOver data) {
    Check(name);
    std::unique_ptr<OpenedView> opened(new OpenedView);
    // The name and data are copied because the task outlives this call. The raw target may be used
    // only while its lifetime has not been stopped.
    const auto create = [=, this, target = opened.get(), wanted = opened->Lifetime()] {
        if (wanted.stop_requested()) {
            return;
        }
        _catalog.HandTo(name, data);
        auto view = OpenNow(layer, name);
        // Its view model may have closed it while starting.
        if (view && !wanted.stop_requested()) {
            // A view no longer wanted stays in the local pointer and is removed as the task ends.
            target->_view = std::move(view);
            if (target->_request) {
                std::invoke(target->_request, *target->_view);
            }
        }
    };
    ThreadQueue::Current()->Post([create] { CallAndReport(create); });
    return opened;
}

void ViewOpener::Prepare(const QString& name) {
    Check(name);
    if (_window) {
        _window->Prepare(name);
    }
}

std::unique_ptr<IOpenView> ViewOpener::OpenNow(ViewLayer layer, const QString& name) {
    Check(name);
    return _window ? _window->Open(layer, name) : nullptr;
}

} // namespace Chess
