#pragma once

#include "ui/framework/view/view_catalog.h"

namespace Chess {

/// One view's hold on its view model. Destroying it clears the view model.
class ViewBinding {
public:
    /// The view must have been added to the catalog with a view model.
    ViewBinding(ViewCatalog& catalog, const QString& viewName);
    ViewBinding(const ViewBinding&) = delete;
    ~ViewBinding();

    ViewModelBase& Model() const { return *_viewModel; }

    /// The first half of observing: builds the first state, unless the view model is in use already. It is
    /// apart so that a view has a true state to show from its first moment. Without data of its own, the
    /// view model gets what was registered for it.
    void Prepare(HandOver data = {});
    /// The second half, once the view can handle effects: hands on the effects raised while the first state
    /// was built, then runs `Init`, or replays the state and runs `Reload`. After a first state that failed,
    /// it does neither.
    void Start();
    /// Ends this use of the view model; the next `Prepare` begins another.
    void Clear();

private:
    ViewCatalog& _catalog;
    const QString _viewModelType;
    const std::shared_ptr<ViewModelBase> _viewModel;
    std::optional<HandOver> _dataForInit;
    bool _isPrepared = false;
    bool _hasFailed = false;
};

} // namespace Chess
