#pragma once

#include <QString>

#include <memory>

namespace Chess {

/// From the back to the front.
enum class ViewLayer { Scene, Panels, Dialogs, Popups };

/// A view on the screen. Destroying this removes it and clears its view models at once.
class IOpenView {
public:
    virtual ~IOpenView() = default;

    /// Start the animations of a popup or a dialog.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Where views appear: the game's window, or its stand-in in the tests of view models.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Creates a registered view and binds it to its view model.
    virtual std::unique_ptr<IOpenView> Open(ViewLayer layer, const QString& name) = 0;
    /// Starts reading a registered view's files in the background, so that opening it later does not wait
    /// for them. The window keeps them until it goes.
    virtual void Prepare(const QString& name) = 0;
};

} // namespace Chess
