/*
 * Takes a shared view model through one view's use of it. `Prepare` builds the first state and
 * keeps its data in `_dataForInit`; `Start` passes that data to `Init`, or reloads if there is
 * none.
 */
#include "ui/framework/view/view_binding.h"

namespace Chess {

ViewBinding::ViewBinding(ViewCatalog& catalog, const QString& viewName)
    : _catalog(catalog), _viewModelType(catalog.Get(viewName).ViewModelType),
      _viewModel(catalog.Get(viewName).ProvideViewModel()) {}

ViewBinding::~ViewBinding() {
    Clear();
}

void ViewBinding::Prepare(HandOver data) {
    // When `Start` calls this again, the first flag keeps the data already taken. A view model in
    // use leaves `_dataForInit` empty, which leads `Start` to `Reload`.
    if (std::exchange(_isPrepared, true) || std::exchange(_viewModel->_isInitialized, true)) {
        return;
    }
    _dataForInit = data.IsEmpty() ? _catalog.Registry().Take(_viewModelType) : std::move(data);
    try {
        _viewModel->ResetState(*_dataForInit);
    } catch (...) {
        // It stays initialised: this view starts nothing more, and the next one replays and reloads.
        _dataForInit.reset();
        _hasFailed = true;
        ReportUnhandled(std::current_exception());
    }
}

void ViewBinding::Start() {
    Prepare();
    // Lets a later `Start` without a `Clear` between prepare again: it finds the view model
    // initialised and reloads.
    _isPrepared = false;
    // Not through `this`: a view model may close its own view from these hooks.
    CallAndReport([viewModel = _viewModel, data = std::exchange(_dataForInit, std::nullopt),
                   hasFailed = std::exchange(_hasFailed, false)] {
        viewModel->ReleaseHeldEffects(true);
        if (hasFailed) {
            return;
        }
        if (data) {
            viewModel->Init(*data);
        } else {
            emit viewModel->OnStateChanged();
            viewModel->Reload();
        }
    });
}

void ViewBinding::Clear() {
    _isPrepared = _hasFailed = false;
    _dataForInit.reset();
    _viewModel->ReleaseHeldEffects(false);
    // The destructor may follow an explicit `Clear`; the flag keeps the hook from running twice.
    if (std::exchange(_viewModel->_isInitialized, false)) {
        CallAndReport([this] { _viewModel->Clear(); });
    }
    _viewModel->RenewLifetime();
}

} // namespace Chess
