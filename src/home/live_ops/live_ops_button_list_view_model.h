/*
 * Holds the row of event buttons as a list that starts empty and grows as the sources call back
 * through a privately inherited interface.
 */
#pragma once

#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Home {

struct LiveOpsButton {
    QString View;

    VIEW_FIELDS(View)
};

struct LiveOpsButtonListViewState {
    std::vector<LiveOpsButton> Buttons;

    VIEW_FIELDS(Buttons)
};

/// One button for each running event, asked of the `LiveOpsSources` once for each home screen.
class LiveOpsButtonListViewModel : public ViewModel<LiveOpsButtonListViewState>, private ILiveOpsButtons {
    Q_OBJECT

public:
    LiveOpsButtonListViewModel(HomeRegistry& registry, ViewCatalog& catalog)
        : _registry(registry), _catalog(catalog) {}

private:
    // First puts a button before those already there: First for A and then for B gives B, A. Last
    // keeps the order of arrival.
    enum class Place { First, Last };

    LiveOpsButtonListViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;

    Task<> Ask(HomeRegistry::LiveOpsSource source);
    // Private here, but a source can call it through the interface, since `Ask` passes the object
    // itself.
    void ShowFirst(const QString& view, HandOver data) override { Show(Place::First, view, std::move(data)); }
    void ShowLast(const QString& view, HandOver data) override { Show(Place::Last, view, std::move(data)); }
    void Show(Place place, const QString& view, HandOver data);

    HomeRegistry& _registry;
    ViewCatalog& _catalog;
};

} // namespace Chess::Home
