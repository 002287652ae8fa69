#pragma once

#include <QJSValue>
#include <QQuickItem>

#include <memory>

namespace Chess {

class ViewBinding;

/// The root of every XView.qml. It finds its view model by the name of the file, so a view goes inside
/// another like any item.
///
/// An effect calls the view's function named after it, if there is one: `PlayGain` calls
/// `function handlePlayGain(effect)`.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* viewModel READ Model CONSTANT)
    Q_PROPERTY(QJSValue viewState READ RenderedState NOTIFY viewStateChanged)
    /// For tabs: set to a plain `true`, the view observes its view model only while `observing`.
    Q_PROPERTY(bool observeChangesManually MEMBER _observeChangesManually)
    Q_PROPERTY(bool observing MEMBER _isObservingWanted WRITE SetObserving NOTIFY observingChanged)
    /// The data of a repeated view's own view model, which starts afresh when this changes.
    Q_PROPERTY(QVariant handOver MEMBER _handOver WRITE SetHandOver NOTIFY handOverChanged)
    /// While visible, a modal view keeps `backPressed` from the views behind it.
    Q_PROPERTY(bool modal MEMBER _isModal NOTIFY modalChanged)
    /// False while a modal view is coming or going: the back key then reaches nobody.
    Q_PROPERTY(bool interactable MEMBER _isInteractable NOTIFY interactableChanged)
    /// Lifts a panel out of the panels' layer: "notices" (over popups), "banner", "system" (over the cover),
    /// "alerts".
    Q_PROPERTY(QString stageLayer MEMBER _stageLayer NOTIFY stageLayerChanged)

public:
    explicit View(QQuickItem* parent = nullptr);
    ~View() override;

    /// The name that the view is registered under; empty if it isn't.
    Q_INVOKABLE QString viewName() const;
    /// Closes this popup, panel or dialog the way its kind closes.
    Q_INVOKABLE void close();

    bool IsModal() const { return _isModal; }
    bool IsInteractable() const { return _isInteractable; }
    const QString& StageLayer() const { return _stageLayer; }

    /// Lets go of the view model and clears it. QML deletes items late, when the next view may have started.
    void Release();

signals:
    /// The back key, unless a popup, a dialog or the loading cover is in front of this view.
    void backPressed();
    /// The back key, whatever is in front.
    void physicalBackButtonClick();
    /// For a popup or a dialog: time to animate in, or out.
    void showRequested();
    void hideRequested();
    /// Taken off the screen; the view model is still there.
    void removed();

    void viewStateChanged();
    void observingChanged();
    void handOverChanged();
    void modalChanged();
    void stageLayerChanged();
    void interactableChanged();

private:
    QObject* Model();
    QJSValue RenderedState();
    void SetObserving(bool isWanted);
    void SetHandOver(const QVariant& data);

    void Bind();
    void StartObserving();
    void StopObserving();
    void Render();
    void Handle(const QVariantMap& effect);
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    std::unique_ptr<ViewBinding> _binding;
    QPointer<QObject> _viewModel;
    QJSValue _state;
    QVariant _handOver;
    QString _stageLayer;
    bool _wasBound = false;
    bool _isReleased = false;
    bool _isBeingDestroyed = false;
    bool _hasOwnViewModel = false;
    bool _observeChangesManually = false;
    bool _isObservingWanted = false;
    bool _isModal = false;
    bool _isInteractable = true;
};

/// The views among an item and its descendants, from the back to the front.
QList<QPointer<View>> ViewsUnder(QQuickItem& root);

/// An item's children in the order in which they are drawn. Mostly the list is the item's own, shared: hold
/// it as a const list, or the first loop over it copies it.
QList<QQuickItem*> ChildrenBackToFront(const QQuickItem& item);

} // namespace Chess
