#pragma once

#include <QQmlEngine>

namespace Chess {

class AudioController;
class Clock;
class DialogManager;
class LoadingSceneAnimation;
class LocalizationManager;
class Random;
class UIManager;
class ViewCatalog;

/// What the framework's QML knows of the game. Screens go through their view models instead.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* ui READ Ui CONSTANT)
    Q_PROPERTY(QObject* cover READ Cover CONSTANT)
    /// The room that scenes leave at the bottom for the banner ad. The banner's view sets it.
    Q_PROPERTY(qreal bannerHeight MEMBER _bannerHeight NOTIFY bannerHeightChanged)
    /// Changes with the language.
    Q_PROPERTY(int languageRevision MEMBER _languageRevision NOTIFY languageChanged)

public:
    /// The engine owns it.
    Stage(QQmlEngine& engine, ViewCatalog& catalog, UIManager& ui, DialogManager& dialogs,
          LoadingSceneAnimation& cover, LocalizationManager& texts, AudioController& audio, Clock& clock,
          Random& chance);

    static Stage* create(QQmlEngine* engine, QJSEngine*);
    static Stage& Of(const QObject& item);

    ViewCatalog& Catalog() const { return _catalog; }
    /// The game's clock, for the waits of QML.
    Clock& Time() const { return _clock; }
    void Close(const QString& view);

    /// For `Texts.get`, whose callers come to depend on the revision by its being passed.
    Q_INVOKABLE QString localize(int revision, const QString& key, const QStringList& arguments) const;
    /// For a `Loader`: views are found by their file's name, in whichever module.
    Q_INVOKABLE static QUrl urlOf(const QString& name);
    /// The clip's name under resources/sounds; empty for silence.
    Q_INVOKABLE void playSound(const QString& clip);
    /// The numbers from 0 below the count, in an order of the game's chance.
    Q_INVOKABLE QList<int> shuffled(int count) const;
    /// From `min` up to but not including `max`, by the game's chance.
    Q_INVOKABLE double random(double min, double max) const;

signals:
    void bannerHeightChanged();
    void languageChanged();

private:
    QObject* Ui() const;
    QObject* Cover() const;

    ViewCatalog& _catalog;
    UIManager& _ui;
    DialogManager& _dialogs;
    LoadingSceneAnimation& _cover;
    LocalizationManager& _texts;
    AudioController& _audio;
    Clock& _clock;
    Random& _chance;
    qreal _bannerHeight = 0;
    int _languageRevision = 0;
};

} // namespace Chess
