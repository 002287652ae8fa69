#include "ui/framework/window/game_window.h"

#include "platform/free_memory.h"
#include "ui/framework/look/stage_scale.h"
#include "ui/framework/module.h"
#include "ui/framework/view/view.h"
#include "ui/framework/view/view_value.h"
#include "ui/framework/window/safe_area.h"
#include "ui/framework/window/stage.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QThreadPool>

#include <mutex>

namespace Chess {
namespace {

constexpr QSize SmallestWindow(270, 480);
/// After the last closed view has gone, and then again for as long as frames are drawn: while the heap is
/// walked, the main thread waits for every block it asks for.
constexpr Duration QuietTime = 2s;
/// No frame drawn for this long counts as a screen at rest.
constexpr Duration RestingTime = 500ms;

QString NameOf(ViewLayer layer) {
    return EnumName(layer).toLower();
}

/// The number of a view's opening, which keeps views in the order they were opened in a layer.
constexpr auto OpeningProperty = "_opening";

/// A view that goes back to a layer it has left takes its old place there, behind those opened after it.
void PutInto(QQuickItem& item, QQuickItem& layer) {
    if (item.parentItem() == &layer) {
        return;
    }
    item.setParentItem(&layer);
    const quint64 opening = item.property(OpeningProperty).toULongLong();
    for (QQuickItem* other : layer.childItems()) {
        if (other != &item && other->property(OpeningProperty).toULongLong() > opening) {
            item.stackBefore(other);
            return;
        }
    }
}

void LoadFonts() {
    for (QDirIterator fonts(":/fonts"); fonts.hasNext();) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
    QGuiApplication::setFont(QFont("Manrope"));
}

/// The Loaders drawn inside the item, each after those that hold it. A list's rows count as inside it.
void FindLoaders(QQuickItem& item, std::vector<QPointer<QQuickItem>>& loaders) {
    for (QQuickItem* inner : item.childItems()) {
        if (inner->inherits("QQuickLoader")) {
            loaders.emplace_back(inner);
        }
        FindLoaders(*inner, loaders);
    }
}

/// Takes a closed view apart between frames: what each Loader made goes in a turn of its own, the innermost
/// first, and the rest at the end. A large scene would otherwise hold up the first frames of the next one for
/// as long as it takes to destroy.
void Dismantle(QQuickItem* item, std::vector<QPointer<QQuickItem>> loaders, std::function<void()> gone) {
    while (!loaders.empty() && loaders.back() == nullptr) {
        loaders.pop_back();
    }
    if (loaders.empty()) {
        item->deleteLater();
        gone();
        return;
    }
    // The Loader lets go of its item in the way QML supports, and the item goes now rather than in the next
    // turn together with the next part.
    const QPointer<QObject> made = loaders.back()->property("item").value<QObject*>();
    loaders.back()->setProperty("active", false);
    loaders.pop_back();
    delete made.data();
    QTimer::singleShot(0, item, [item, loaders = std::move(loaders), gone = std::move(gone)]() mutable {
        Dismantle(item, std::move(loaders), std::move(gone));
    });
}

void Fill(QQuickItem& item) {
    item.setSize(item.parentItem()->size());
}

class OpenView : public IOpenView {
public:
    /// Once the view is taken apart, GONE runs.
    OpenView(QQuickItem* item, std::function<void()> gone) : _item(item), _gone(std::move(gone)) {}

    ~OpenView() override {
        _item->setVisible(false);
        for (const QPointer<View>& view : ViewsUnder(*_item)) {
            if (view) {
                view->Release();
            }
        }
        std::vector<QPointer<QQuickItem>> loaders;
        FindLoaders(*_item, loaders);
        // One of its own handlers may be running, so nothing goes before the next turn.
        QTimer::singleShot(0, _item,
                           [item = _item, loaders = std::move(loaders), gone = std::move(_gone)]() mutable {
                               Dismantle(item, std::move(loaders), std::move(gone));
                           });
    }

    void Show() override { QMetaObject::invokeMethod(_item, "showRequested"); }
    void Hide() override { QMetaObject::invokeMethod(_item, "hideRequested"); }

private:
    QQuickItem* _item;
    std::function<void()> _gone;
};

} // namespace

GameWindow::GameWindow(Services& services, const QStringList& readFirst)
    : GameWindow(services, ReadAhead(QStringList("StageLayers") + readFirst)) {}

std::unique_ptr<GameWindow::Engine> GameWindow::ReadAhead(const QStringList& names) {
    auto engine = std::make_unique<Engine>();
    engine->Qml.addImportPath("qrc:/qt/qml");
    for (const QString& name : names) {
        engine->Prepare(name);
    }
    return engine;
}

GameWindow::GameWindow(Services& services, std::unique_ptr<Engine> engine)
    : _services(services), _animations(services.Get<Clock>()), _engine(std::move(engine)) {
    static std::once_flag fontsLoaded;
    std::call_once(fontsLoaded, LoadFonts);
    setMinimumSize(SmallestWindow);
    setColor(Qt::black);

    services.Make<Stage>(_engine->Qml).release();
    _stage.reset(Create("StageLayers", *contentItem()));
    _stage->setTransformOrigin(QQuickItem::TopLeft);
    connect(this, &QWindow::widthChanged, _stage.get(), [this] { FitStage(); });
    connect(this, &QWindow::heightChanged, _stage.get(), [this] { FitStage(); });
    FitStage();
    connect(this, &QQuickWindow::frameSwapped, this,
            [this] { _drawnAt = _services.Get<Clock>().Now(TimeBase::Real); });
    AttachWindow(services, *this);
}

GameWindow::~GameWindow() {
    DetachWindow(_services);
    // What went with deleteLater, such as the rows of a list, goes now: left to outlive the engine, its
    // animations would run on without it.
    _stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameWindow::PrepareProcess() {
    // The threaded loop would drive animations by the display instead of the clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // The clock sets the pace, so waiting for the display would only hold up the game's one thread.
    QSurfaceFormat format;
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

void GameWindow::Prepare(const QString& name) {
    _engine->Prepare(name);
}

// What the engine reads stays in its cache. The component is kept so that each view is read once, and so that
// it goes before the engine, even while it is still being read.
void GameWindow::Engine::Prepare(const QString& name) {
    if (!Prepared.contains(name)) {
        Prepared.emplace(
            name, std::make_unique<QQmlComponent>(&Qml, Stage::urlOf(name), QQmlComponent::Asynchronous));
    }
}

std::unique_ptr<IOpenView> GameWindow::Open(ViewLayer layer, const QString& name) {
    QQuickItem* item = Create(name, Layer(NameOf(layer)));
    item->setProperty(OpeningProperty, ++_openings);
    if (const auto* view = qobject_cast<View*>(item); view && !view->StageLayer().isEmpty()) {
        const auto lift = [=, this] {
            PutInto(*item, Layer(view->StageLayer().isEmpty() ? NameOf(layer) : view->StageLayer()));
        };
        connect(view, &View::stageLayerChanged, this, lift);
        lift();
        Fill(*item);
    }
    connect(item->parentItem(), &QQuickItem::widthChanged, item, [item] { Fill(*item); });
    connect(item->parentItem(), &QQuickItem::heightChanged, item, [item] { Fill(*item); });
    return std::make_unique<OpenView>(item, [this] { ReturnMemoryWhenQuiet(); });
}

// A closed scene leaves the allocator holding the pages it used, scattered between blocks still in use, where
// the next scenes only partly fill them again.
void GameWindow::ReturnMemoryWhenQuiet() {
    auto& clock = _services.Get<Clock>();
    _memoryReturn = clock.After(
        QuietTime,
        [this, &clock] {
            if (clock.Now(TimeBase::Real) - _drawnAt < RestingTime) {
                ReturnMemoryWhenQuiet();
            } else {
                QThreadPool::globalInstance()->start(&ReturnFreeMemory);
            }
        },
        TimeBase::Real);
}

QQuickItem* GameWindow::Create(const QString& name, QQuickItem& parent) {
    QQmlComponent component(&_engine->Qml, Stage::urlOf(name));
    auto* item = component.isReady()
                     ? qobject_cast<QQuickItem*>(component.beginCreate(_engine->Qml.rootContext()))
                     : nullptr;
    if (!item) {
        throw std::logic_error((name + " can't be created: " + component.errorString()).toStdString());
    }
    item->setObjectName(name);
    item->setParent(&parent);
    item->setParentItem(&parent);
    Fill(*item);
    component.completeCreate();
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
    }
    return item;
}

QQuickItem& GameWindow::Layer(const QString& name) const {
    auto* layer = _stage->findChild<QQuickItem*>("layer_" + name, Qt::FindDirectChildrenOnly);
    if (!layer) {
        throw std::logic_error("The stage has no layer " + name.toStdString());
    }
    return *layer;
}

void GameWindow::FitStage() {
    const QRectF area = _services.Get<SafeArea>().Refresh(size().expandedTo(SmallestWindow));
    _stage->setPosition(area.topLeft());
    _stage->setScale(StageScale(area.size()));
    _stage->setSize(area.size() / StageScale(area.size()));
}

void GameWindow::PressBack() {
    auto views = ViewsUnder(*_stage);
    views.removeIf([](const QPointer<View>& view) { return !view->isVisible(); });
    qsizetype firstInFront = 0;
    for (qsizetype i = 0; i < views.size(); ++i) {
        if (views[i]->IsModal()) {
            firstInFront = views[i]->IsInteractable() ? i : views.size();
        }
    }
    for (qsizetype i = 0; i < views.size(); ++i) {
        if (views[i] && views[i]->isVisible()) {
            emit views[i]->physicalBackButtonClick();
        }
        if (i >= firstInFront && views[i] && views[i]->isVisible() && views[i]->isEnabled()) {
            emit views[i]->backPressed();
        }
    }
}

bool GameWindow::event(QEvent* event) {
    _services.Get<SafeArea>().CheckDebugMenuConditions(*event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            if (!key->isAutoRepeat()) {
                PressBack();
            }
            return true;
        }
    }
    return QQuickWindow::event(event);
}

} // namespace Chess
