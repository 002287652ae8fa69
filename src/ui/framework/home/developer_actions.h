#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Chess {

/// The buttons of the developer panel. A feature adds its own in its `Register…` function:
///
///     services.Get<DeveloperActions>().Add({"WinGame", "Win game", [&] { … }});
class DeveloperActions {
public:
    struct Action {
        /// Also the button's `objectName`.
        QString Name;
        /// For developers only, so not translated.
        QString Label;
        std::function<void()> Run;
    };

    void Add(Action action) { _actions.push_back(std::move(action)); }
    const std::vector<Action>& All() const { return _actions; }

private:
    std::vector<Action> _actions;
};

} // namespace Chess
