/*
 * Connects a QML item to the view model that the catalog lists under its class name. The first
 * read of the model or state binds it, completion normally starts observing, and from then on
 * state changes are rendered and effects are passed to QML functions. Leaving the scene or being
 * destroyed releases the view for good. A view model of its own is cleared and started again when
 * the hand-over changes; a shared one is not.
 */
#include "ui/framework/view/view.h"

#include "ui/framework/view/view_binding.h"
#include "ui/framework/window/stage.h"

#include <QQmlEngine>
#include <QQmlInfo>

#include <algorithm>

namespace Chess {

View::View(QQuickItem* parent) : QQuickItem(parent) {}

View::~View() {
    // Set first, so that `removed` is not emitted from an object that is half destroyed.
    _isBeingDestroyed = true;
    Release();
}

QString View::viewName() const {
    const ViewCatalog& catalog = Stage::Of(*this).Catalog();
    // Climbs from the most derived class, so a QML type that extends a listed view is found under
    // that view's name. The result is empty if nothing below View is listed.
    for (const QMetaObject* type = metaObject(); type != &staticMetaObject; type = type->superClass()) {
        // QML calls the class of XView.qml "XView_QMLTYPE_7".
        if (const QString name = QString(type->className()).section("_QML", 0, 0); catalog.Contains(name)) {
            return name;
        }
    }
    return {};
}

void View::close() {
    CallAndReport([this] { Stage::Of(*this).Close(viewName()); });
}

void View::Release() {
    if (!_isReleased && !_isBeingDestroyed) {
        emit removed();
    }
    // Marking it bound as well keeps a late read of the model or state from binding a released
    // view.
    _wasBound = _isReleased = true;
    StopObserving();
    if (_binding && _hasOwnViewModel) {
        // Only cleared, and kept until the view is deleted: it may be inside the call that removed its row.
        _binding->Clear();
    } else {
        _binding.reset();
    }
}

QObject* View::Model() {
    Bind();
    return _viewModel;
}

QJSValue View::RenderedState() {
    Bind();
    return _state;
}

void View::SetObserving(bool isWanted) {
    if (std::exchange(_isObservingWanted, isWanted) == isWanted) {
        return;
    }
    // Before completion only the wish is stored, and `componentComplete` acts on it.
    if (isComponentComplete() && _observeChangesManually) {
        isWanted ? StartObserving() : StopObserving();
    }
    emit observingChanged();
}

void View::SetHandOver(const QVariant& data) {
    // Unpacks a JavaScript value, so that the comparison below and the view model work on plain
    // data.
    const QVariant plain =
        data.metaType() == QMetaType::fromType<QJSValue>() ? data.value<QJSValue>().toVariant() : data;
    if (std::exchange(_handOver, plain) == plain) {
        return;
    }
    if (isComponentComplete() && _binding && _hasOwnViewModel) {
        _binding->Clear();
        StartObserving();
    }
    emit handOverChanged();
}

// Runs when a binding first asks for the state, which is before the component is complete.
void View::Bind() {
    // Set before the work, so a read during binding does not bind again, and a failed attempt is
    // not repeated.
    if (std::exchange(_wasBound, true)) {
        return;
    }
    CallAndReport([this] {
        ViewCatalog& catalog = Stage::Of(*this).Catalog();
        const QString name = viewName();
        if (name.isEmpty() || !catalog.Get(name).ProvideViewModel) {
            return;
        }
        _binding = std::make_unique<ViewBinding>(catalog, name);
        _hasOwnViewModel = catalog.Get(name).HasOwnViewModel;
        _viewModel = &_binding->Model();
        QQmlEngine::setObjectOwnership(_viewModel, QQmlEngine::CppOwnership);
        // A shared view model is prepared now, so that the first state read is already filled. One
        // of its own waits for `StartObserving`, which brings the hand-over data.
        if (!_observeChangesManually && !_hasOwnViewModel) {
            _binding->Prepare();
        }
        _state = qmlEngine(this)->toScriptValue(_binding->Model().StateForView());
    });
}

void View::StartObserving() {
    if (!_binding || _isReleased) {
        return;
    }
    // Without this, a second start would connect twice and handle each effect twice.
    StopObserving();
    _binding->Prepare(_handOver.isValid() ? HandOver(_handOver) : HandOver());
    connect(&_binding->Model(), &ViewModelBase::OnEffectAppeared, this, &View::Handle);
    connect(&_binding->Model(), &ViewModelBase::OnStateChanged, this, &View::Render);
    // Shows what `Prepare` has produced, since the connections are made only after it.
    Render();
    // Rendering runs QML bindings, which may release this view.
    if (!_isReleased) {
        _binding->Start();
    }
}

void View::StopObserving() {
    if (_viewModel) {
        _viewModel->disconnect(this);
    }
}

void View::Render() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        _state = engine->toScriptValue(_binding->Model().StateForView());
        emit viewStateChanged();
    }
}

void View::Handle(const QVariantMap& effect) {
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) {
        return;
    }
    const QJSValue self = engine->toScriptValue<QObject*>(this);
    // An effect whose Type is "Shake" calls `handleShake`; a view without that function ignores
    // it.
    const QJSValue handler = self.property("handle" + effect["Type"].toString());
    if (!handler.isCallable()) {
        return;
    }
    if (const QJSValue result = handler.callWithInstance(self, {engine->toScriptValue(effect)});
        result.isError()) {
        qmlWarning(this) << result.toString() << " at " << result.property("stack").toString();
    }
}

void View::componentComplete() {
    QQuickItem::componentComplete();
    // Needed for a view in which no binding has asked for the state; otherwise it does nothing.
    Bind();
    if (!_observeChangesManually || _isObservingWanted) {
        StartObserving();
    }
}

void View::itemChange(ItemChange change, const ItemChangeData& data) {
    // This is how a Loader or a Repeater drops an item, some time before deleting it.
    if (change == ItemSceneChange && !data.window) {
        Release();
    }
    QQuickItem::itemChange(change, data);
}

// A view comes before those inside it. The pointers turn null if a view is deleted while the
// caller goes through the list.
QList<QPointer<View>> ViewsUnder(QQuickItem& root) {
    QList<QPointer<View>> views;
    if (auto* view = qobject_cast<View*>(&root)) {
        views.append(view);
    }
    const QList<QQuickItem*> children = ChildrenBackToFront(root);
    for (QQuickItem* child : children) {
        views.append(ViewsUnder(*child));
    }
    return views;
}

QList<QQuickItem*> ChildrenBackToFront(const QQuickItem& item) {
    // Mostly they are in order already, and the list is then handed on as it is, with no copy.
    QList<QQuickItem*> children = item.childItems();
    const auto byDepth = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    // Empty lists and single items also leave here, so `begin() + 1` below is valid.
    if (std::ranges::is_sorted(std::as_const(children), byDepth)) {
        return children;
    }
    // One at a time behind the last one that is not deeper, so that equals keep their order.
    for (auto next = children.begin() + 1; next != children.end(); ++next) {
        // With depths 0, 2, 1 the last item goes in before the 2, giving 0, 1, 2.
        std::rotate(std::upper_bound(children.begin(), next, *next, byDepth), next, next + 1);
    }
    return children;
}

} // namespace Chess
