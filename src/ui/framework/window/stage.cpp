/*
 * Gives the framework's QML its way to texts, sounds, chance, popups and the loading cover. The
 * stage is made in C++ as a child of the engine, and both QML's singleton lookup and the C++ views
 * find it again among the engine's direct children. It must therefore exist before any QML that
 * uses it runs. It holds references to the game's services, which have to outlive it.
 */
#include "ui/framework/window/stage.h"

#include "core/audio/audio_controller.h"
#include "core/texts/localization_manager.h"
#include "runtime/random.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/popups/ui_manager.h"

#include <QDirIterator>

#include <numeric>

namespace Chess {

Stage::Stage(QQmlEngine& engine, ViewCatalog& catalog, UIManager& ui, DialogManager& dialogs,
             LoadingSceneAnimation& cover, LocalizationManager& texts, AudioController& audio, Clock& clock,
             Random& chance)
    : QObject(&engine), _catalog(catalog), _ui(ui), _dialogs(dialogs), _cover(cover), _texts(texts),
      _audio(audio), _clock(clock), _chance(chance) {
    // C++ ownership keeps the QML engine from deleting these objects, which C++ code still refers
    // to.
    for (QObject* object : std::initializer_list<QObject*>{this, &ui, &cover}) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }
    connect(&texts, &LocalizationManager::LanguageChanged, this, [this] {
        // Raised before the signal, so that bindings evaluated in response read the new number.
        ++_languageRevision;
        emit languageChanged();
    });
}

Stage* Stage::create(QQmlEngine* engine, QJSEngine*) {
    return engine->findChild<Stage*>({}, Qt::FindDirectChildrenOnly);
}

Stage& Stage::Of(const QObject& item) {
    QQmlEngine* engine = qmlEngine(&item);
    Stage* stage = engine ? create(engine, engine) : nullptr;
    if (!stage) {
        throw std::logic_error("A view needs the game's window");
    }
    return *stage;
}

void Stage::Close(const QString& view) {
    // The order decides who closes the view: an attached dialog first, then the popup on show. Any
    // other name is taken for a panel.
    if (_dialogs.IsAttached(view)) {
        _dialogs.Dismiss(view);
    } else if (_ui.CurrentPopup() == view) {
        _ui.ClosePopup(view);
    } else {
        _ui.ClosePanel(view);
    }
}

QString Stage::localize(int, const QString& key, const QStringList& arguments) const {
    QString text;
    // The text stays empty unless the call assigns it, so QML gets a string in either case.
    CallAndReport([&] { text = _texts.LocalizeWith(key, arguments); });
    return text;
}

// The packed files never change, so they are looked over once rather than at every view.
QUrl Stage::urlOf(const QString& name) {
    static const QHash<QString, QUrl> views = [] {
        QHash<QString, QUrl> found;
        for (QDirIterator files(":/qt/qml/Chess", {"*.qml"}, QDir::Files | QDir::CaseSensitive,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            const QString name = files.fileInfo().completeBaseName();
            // If two modules have a file of the same name, the first one found is kept.
            if (!found.contains(name)) {
                // The path starts with a colon, so ":/qt/qml/Chess/A.qml" becomes
                // "qrc:/qt/qml/Chess/A.qml", the form that a URL needs.
                found.insert(name, "qrc" + path);
            }
        }
        return found;
    }();
    const QUrl url = views.value(name);
    if (url.isEmpty()) {
        // Not an exception, which would have to cross QML.
        qWarning().noquote() << "No module has the file" << name + ".qml";
    }
    return url;
}

void Stage::playSound(const QString& clip) {
    if (!clip.isEmpty()) {
        CallAndReport([&] { _audio.PlaySound(clip); });
    }
}

QList<int> Stage::shuffled(int count) const {
    // A negative count gives an empty list. A count of 3 gives 0, 1, 2 before the shuffle.
    QList<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    _chance.Shuffle(numbers);
    return numbers;
}

double Stage::random(double min, double max) const {
    return _chance.Range(min, max);
}

QObject* Stage::Ui() const {
    return &_ui;
}

QObject* Stage::Cover() const {
    return &_cover;
}

} // namespace Chess
