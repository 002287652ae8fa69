#include "ui_support/headless_window.h"

#include "ui/framework/module.h"
#include "ui/framework/navigation/chess_screen.h"
#include "ui/framework/navigation/loading_scene_animation.h"

#include <list>

namespace Chess::Testing {
namespace {

struct HeadlessView : IOpenView {
    HeadlessView(QStringList& open, QString name) : Open(open), Name(std::move(name)) { Open.append(Name); }
    // Removes one entry only, so a name that is open twice stays listed until both are gone.
    ~HeadlessView() override { Open.removeOne(Name); }

    void Show() override {}
    void Hide() override {}

    QStringList& Open;
    QString Name;
    std::list<ViewBinding> Inner;
    std::optional<ViewBinding> Binding;
};

} // namespace

HeadlessWindow::HeadlessWindow(Services& services)
    : _services(services), _catalog(services.Get<ViewCatalog>()) {
    AttachWindow(services, *this);
    for (const ChessScreen screen : {ChessScreen::Home, ChessScreen::Settings}) {
        // A test that registered the real module keeps its own entry.
        if (!_catalog.Contains(screen.Name)) {
            AddStandIn(screen.Name);
        }
    }
}

HeadlessWindow::~HeadlessWindow() {
    // The started view models must end while the window is still attached; left to the members'
    // destruction, they would end after `DetachWindow`.
    _started.clear();
    DetachWindow(_services);
}

void HeadlessWindow::AddStandIn(const QString& view) {
    _catalog.Add(view, {.ViewModelType = view + "Model"});
    _standIns[view] = {};
}

const HandOver& HeadlessWindow::DataOf(const QString& view) {
    Settle();
    return _standIns.at(view);
}

const QStringList& HeadlessWindow::OpenViews() {
    Settle();
    return _open;
}

void HeadlessWindow::FinishTransition() {
    _services.Get<Clock>().Advance(LoadingSceneAnimation::FadeDuration);
}

std::unique_ptr<IOpenView> HeadlessWindow::Open(ViewLayer, const QString& name) {
    auto view = std::make_unique<HeadlessView>(_open, name);
    for (const QString& inner : _inner[name]) {
        view->Inner.emplace_back(_catalog, inner).Start();
    }
    if (const auto& entry = _catalog.Get(name); entry.ProvideViewModel) {
        view->Binding.emplace(_catalog, name).Start();
    } else if (_standIns.contains(name)) {
        _standIns[name] = _catalog.Registry().Take(entry.ViewModelType);
    }
    return view;
}

ViewModelBase& HeadlessWindow::StartView(const QString& view, HandOver data) {
    // Ends the old binding before the new one is made, so that two for the same view never
    // overlap.
    _started.erase(view);
    const auto binding = _started[view] = std::make_shared<ViewBinding>(_catalog, view);
    binding->Prepare(std::move(data));
    binding->Start();
    return binding->Model();
}

} // namespace Chess::Testing
