#pragma once

#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
}

namespace Chess::Home {

struct NavigationBarButtonState {
    NavigationBarTab Tab;
    QString Title;
    bool NotificationEnabled = false;
    bool IsAvailable = false;

    VIEW_FIELDS(Tab, Title, NotificationEnabled, IsAvailable)
};

struct NavigationBarViewState {
    /// Indexed by `NavigationBarTab`.
    std::vector<NavigationBarButtonState> NavigationBarButtonStates;

    VIEW_FIELDS(NavigationBarButtonStates)
};

struct NavigationBarViewEffect {
    struct ChangeScreen {
        NavigationBarTab NavTab;

        VIEW_FIELDS(NavTab)
    };
    using Any = std::variant<ChangeScreen>;
};

/// The titles and badges of the five tabs. Badges are read when the home screen opens and cleared by a tap;
/// only the Book's stays, until its last page has been seen.
class NavigationBarViewModel : public ViewModel<NavigationBarViewState, NavigationBarViewEffect::Any> {
    Q_OBJECT

public:
    NavigationBarViewModel(HomeRegistry& registry, LocalizationManager& texts)
        : _registry(registry), _texts(texts) {}

    Q_INVOKABLE void RequestScreenChange(const QString& tabName);

private:
    NavigationBarViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    bool HasBadge(NavigationBarTab tab) const;
    void SetBadge(NavigationBarTab tab, bool isEnabled);

    HomeRegistry& _registry;
    LocalizationManager& _texts;
};

} // namespace Chess::Home
