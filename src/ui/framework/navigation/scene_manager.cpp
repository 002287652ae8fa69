/*
 * Swaps the single scene, removing dialogs before the scene beneath them.
 */
#include "ui/framework/navigation/scene_manager.h"

namespace Chess {

SceneManager::SceneManager(ViewOpener& opener, DialogManager& dialogs) : _opener(opener), _dialogs(dialogs) {}

void SceneManager::LoadScene(const QString& name) {
    Unload();
    _name = name;
    CallAndReport([&] { _scene = _opener.OpenNow(ViewLayer::Scene, name); });
    emit SceneLoaded(name);
}

void SceneManager::Unload() {
    _dialogs.RemoveAll();
    // The old scene is destroyed at the end of this statement, so SceneUnloaded is emitted only
    // after it is gone.
    const bool hadScene = std::exchange(_scene, nullptr) != nullptr;
    _name.clear();
    if (hadScene) {
        emit SceneUnloaded();
    }
}

} // namespace Chess
