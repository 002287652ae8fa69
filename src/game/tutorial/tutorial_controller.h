#pragma once

#include "runtime/clock.h"
#include "ui/framework/view/view_model.h"

#include <QColor>

namespace Chess::Game {

/// Where an arrow points. It stands at the opposite edge of its target: `SOUTH` is above it, pointing down.
enum class TutorialDirection {
    NONE,
    NORTH,
    SOUTH,
    WEST,
    EAST,
    NORTH_WEST,
    NORTH_EAST,
    SOUTH_WEST,
    SOUTH_EAST
};

/// A place beside an item of the scene.
struct TutorialPlacement {
    /// Empty for no place: the arrow is then hidden, and the panel in the middle.
    QString Target;
    /// In halves of the target's size, rightwards and upwards.
    int OffsetX = 0;
    int OffsetY = 0;
    /// Of an arrow that points down, anticlockwise.
    int Rotation = 0;
    int AdditionalDistance = 0;
    bool IncludesArrowSize = false;
    VIEW_FIELDS(Target, OffsetX, OffsetY, Rotation, AdditionalDistance, IncludesArrowSize)
};

struct TutorialViewState {
    bool IsActive = false;
    bool HasBackground = true;
    std::vector<QString> TransparentAreas;
    QString CopiedButton;
    /// The colour of the lifted button's texts, such as "#ffd247"; empty where they keep their own.
    QString CopiedButtonTextColor;
    TutorialPlacement Arrow;
    TutorialPlacement Panel;
    bool IsDialogShown = false;
    QString MessageKey;
    /// Empty for no button.
    QString ButtonKey;
    QString HandFrom;
    QString HandTo;
    int HandRestartDelayMs = 0;
    VIEW_FIELDS(IsActive, HasBackground, TransparentAreas, CopiedButton, CopiedButtonTextColor, Arrow, Panel,
                IsDialogShown, MessageKey, ButtonKey, HandFrom, HandTo, HandRestartDelayMs)
};

/// The overlay of every tutorial. A screen puts `TutorialOverlay {}` last among its children and takes this
/// service. Targets are items of that screen, given by their `objectName`: "square_e4", "hintButton".
///
///     tutorial.Activate();
///     tutorial.AddTransparentBackgroundArea("goalLine");
///     tutorial.AttachTutorialPanel("goalLine", TutorialDirection::NORTH, 20, true);
///     tutorial.ShowTutorialView("goal_explained", "ok", [this] { ShowNextStep(); });
///
/// Everything is forgotten when the screen goes.
class TutorialController : public ViewModel<TutorialViewState> {
    Q_OBJECT

public:
    using Action = std::function<void()>;
    static constexpr auto Tag = "TutorialOverlay";
    static constexpr Duration DialogMotionTime = 450ms;
    /// Magenta: the colour override that keeps a lifted button's own colours.
    static inline const QColor NoColorOverride = QColor::fromRgbF(1, 0, 1, 1);

    explicit TutorialController(Clock& clock) : _clock(clock) {}

    /// Shows the overlay, `Reset`.
    void Activate();
    /// Leaves only the dim background, the dialog without its button, and a copied button.
    void Reset();
    /// Takes everything away; no pending action runs.
    void InstantTutorialHide();
    /// For the developer panel: the same, and tells the tutorials.
    void Skip();

    /// The background takes all touches but those in its transparent areas.
    void SetTutorialBackground(bool isOn);
    void AddTransparentBackgroundArea(const QString& target);
    void ClearTransparentBackgroundAreas();
    /// Lifts a button out of the dim background for one tap, which runs the action and then the button.
    void AttachTutorialToTargetButton(const QString& targetButton, Action additionalOnClickAction = {});
    /// The same, with the button's texts in that colour while it is lifted. Magenta, the colour that stands
    /// for none, leaves them as they are.
    void AttachTutorialToTargetButton(const QString& targetButton, const QColor& colorOverride,
                                      Action additionalOnClickAction);

    void AttachTutorialArrow(const QString& target, TutorialDirection direction);
    void HideTutorialArrow();
    /// Above or below the target, whatever the direction's sideways part.
    void AttachTutorialPanel(const QString& target, TutorialDirection direction, int additionalDistance,
                             bool includeArrowSize);
    /// A hand goes from one target to the other, taps it and returns, until the overlay is hidden.
    void PerformHandAnimation(const QString& from, const QString& to, Duration handRestartDelay);

    /// With no button key the dialog has no button. The button's action runs once: a second tap while the
    /// dialog goes would run its step twice, such as a second free hint or a second report of the tutorial.
    void ShowTutorialView(const QString& messageKey, const QString& buttonKey = {}, Action onOkAction = {},
                          Action onShowAction = {});
    void HideTutorialView(Action onHideAction = {}, bool isAnimated = true);

    Q_INVOKABLE void PressOk();
    /// The view clicks the real button afterwards.
    Q_INVOKABLE void PressCopiedButton();

signals:
    void Skipped();

private:
    TutorialViewState InitState(const HandOver&) override { return State(); }
    void Clear() override { InstantTutorialHide(); }

    Clock& _clock;
    Action _onOk;
    Action _onCopiedButton;
    Timer _dialogMotion;
};

} // namespace Chess::Game
