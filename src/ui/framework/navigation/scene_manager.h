#pragma once

#include "ui/framework/popups/dialog_manager.h"

namespace Chess {

/// Holds the one scene on screen. Features change scenes through their `Context`, not here.
class SceneManager : public QObject {
    Q_OBJECT

public:
    SceneManager(ViewOpener& opener, DialogManager& dialogs);

    /// Replaces the scene at once, even by itself. The old one's view models are cleared first.
    void LoadScene(const QString& name);
    void Unload();

    const QString& ActiveScene() const { return _name; }

signals:
    /// The scene on screen is gone, and its view models are cleared.
    void SceneUnloaded();
    void SceneLoaded(const QString& name);

private:
    ViewOpener& _opener;
    DialogManager& _dialogs;
    QString _name;
    std::unique_ptr<IOpenView> _scene;
};

} // namespace Chess
