#pragma once

#include "support/async.h"
#include "ui/framework/view/view_binding.h"
#include "ui/framework/window/window.h"

namespace Chess::Testing {

/// Stands in for the window in tests of view models. Navigation, popups and dialogs work as in the game and
/// bind their view models, but no QML is loaded. Make it after registering the modules, and let it go first.
///
/// Views of modules that the test hasn't registered can be opened too, after `AddStandIn`.
class HeadlessWindow : public IWindow {
public:
    explicit HeadlessWindow(Services& services);
    ~HeadlessWindow() override;

    /// Starts a view model as its view would, and keeps it going until `Close` or the end of the test.
    template <class TViewModel>
    TViewModel& Start(HandOver data = {},
                      const QString& view = Chess::Detail::DefaultViewName<TViewModel>()) {
        return static_cast<TViewModel&>(StartView(view, std::move(data)));
    }
    template <class TViewModel>
    void Close(const QString& view = Chess::Detail::DefaultViewName<TViewModel>()) {
        _started.erase(view);
    }

    /// The views that the view's QML holds, which start with it, and before it, in this order: QML completes
    /// an item's children before the item itself.
    void Nest(const QString& view, QStringList inner) { _inner[view] = std::move(inner); }

    /// Registers a view that only remembers what it is handed.
    void AddStandIn(const QString& view);
    /// What the stand-in was handed when it last opened.
    const HandOver& DataOf(const QString& view);

    /// The scene, panels, dialogs and popups that exist now, oldest first.
    const QStringList& OpenViews();
    /// Moves the clock past a change of scene, or the hiding of a popup or a dialog.
    void FinishTransition();

    std::unique_ptr<IOpenView> Open(ViewLayer layer, const QString& name) override;
    void Prepare(const QString&) override {}

private:
    ViewModelBase& StartView(const QString& view, HandOver data);

    Services& _services;
    ViewCatalog& _catalog;
    QStringList _open;
    std::map<QString, HandOver> _standIns;
    std::map<QString, QStringList> _inner;
    std::map<QString, std::shared_ptr<ViewBinding>> _started;
};

/// Collects a view model's effects from now on.
template <class TViewModel>
class EffectRecorder : QObject {
public:
    explicit EffectRecorder(TViewModel& viewModel) {
        viewModel.ObserveEffects(*this, [this](const auto& effect) { _effects.push_back(effect); });
    }

    QStringList Names() const {
        QStringList names;
        for (const auto& effect : _effects) {
            names.append(std::visit([]<class Effect>(const Effect&) { return TypeName<Effect>(); }, effect));
        }
        return names;
    }

    template <class Effect>
    std::vector<Effect> All() const {
        std::vector<Effect> found;
        for (const auto& effect : _effects) {
            if (const auto* wanted = std::get_if<Effect>(&effect)) {
                found.push_back(*wanted);
            }
        }
        return found;
    }

    void Clear() { _effects.clear(); }

private:
    std::vector<typename TViewModel::Effect> _effects;
};

} // namespace Chess::Testing
