/*
 * Turns the steps of a tutorial into changes of one view state, and holds the actions that wait
 * for a tap or for the dialog's motion. A tutorial activates the overlay, attaches its parts to
 * targets by name and shows the dialog; taps come back through PressOk and PressCopiedButton.
 * Showing and hiding the dialog share one timer. InstantTutorialHide is the full stop: it drops
 * the timer, both actions and the whole state.
 */
#include "game/tutorial/tutorial_controller.h"

namespace Chess::Game {
namespace {

// Every action is optional, and calling an empty std::function would throw.
void Run(const TutorialController::Action& action) {
    if (action) {
        action();
    }
}

TutorialPlacement Beside(const QString& target, TutorialDirection direction) {
    struct Row {
        int X, Y, Rotation;
    };
    // The rows follow the order of TutorialDirection and must change with it. NORTH_WEST has the
    // value 5, so it takes {1, -1, -135}: at the target's lower right, with the downward arrow
    // turned 135 degrees clockwise to point up and left.
    constexpr std::array<Row, 9> rows{{{0, 0, 0},
                                       {0, -1, 180},
                                       {0, 1, 0},
                                       {1, 0, -90},
                                       {-1, 0, 90},
                                       {1, -1, -135},
                                       {-1, -1, 135},
                                       {1, 1, -45},
                                       {-1, 1, 45}}};
    const auto index = static_cast<std::size_t>(direction);
    // A value outside the enum falls back to the row of NONE; a negative one becomes a huge index
    // and ends there too.
    const Row& row = rows[index < rows.size() ? index : 0];
    return {target, row.X, row.Y, row.Rotation};
}

} // namespace

void TutorialController::Activate() {
    Reset();
    Update([](auto& state) { state.IsActive = true; });
}

// The hand, the active flag and the waiting actions stay as well; InstantTutorialHide is what
// clears them.
void TutorialController::Reset() {
    Update([](auto& state) {
        state.TransparentAreas.clear();
        state.HasBackground = true;
        state.Arrow = state.Panel = {};
        state.ButtonKey.clear();
    });
}

void TutorialController::InstantTutorialHide() {
    _dialogMotion.Stop();
    _onOk = _onCopiedButton = nullptr;
    SetState({});
}

void TutorialController::Skip() {
    // Without this check a skip with no tutorial on screen would still signal, and
    // EnPassantTutorial would tell its game that a popup was hidden.
    if (State().IsActive) {
        InstantTutorialHide();
        // Sent after the state is cleared, so that whatever a listener shows in response isn't
        // wiped.
        emit Skipped();
    }
}

void TutorialController::SetTutorialBackground(bool isOn) {
    Update([&](auto& state) { state.HasBackground = isOn; });
}

void TutorialController::AddTransparentBackgroundArea(const QString& target) {
    Update([&](auto& state) { state.TransparentAreas.push_back(target); });
}

void TutorialController::ClearTransparentBackgroundAreas() {
    Update([](auto& state) { state.TransparentAreas.clear(); });
}

void TutorialController::AttachTutorialToTargetButton(const QString& targetButton,
                                                      Action additionalOnClickAction) {
    AttachTutorialToTargetButton(targetButton, NoColorOverride, std::move(additionalOnClickAction));
}

void TutorialController::AttachTutorialToTargetButton(const QString& targetButton,
                                                      const QColor& colorOverride,
                                                      Action additionalOnClickAction) {
    constexpr float SameColorLimit = 9.9999994e-11F;
    const auto square = [](float difference) { return difference * difference; };
    // Compares by squared distance, as the channels are floating point. A green of 1/255 instead
    // of 0 already gives about 0.000015, far above the limit, so that near magenta is used as a
    // real colour.
    const float distance = square(colorOverride.redF() - NoColorOverride.redF()) +
                           square(colorOverride.greenF() - NoColorOverride.greenF()) +
                           square(colorOverride.blueF() - NoColorOverride.blueF()) +
                           square(colorOverride.alphaF() - NoColorOverride.alphaF());
    _onCopiedButton = std::move(additionalOnClickAction);
    Update([&](auto& state) {
        state.CopiedButton = targetButton;
        // HexArgb puts alpha first: an opaque #ffd247 is stored as "#ffffd247".
        state.CopiedButtonTextColor =
            distance < SameColorLimit ? QString() : colorOverride.name(QColor::HexArgb);
    });
}

void TutorialController::AttachTutorialArrow(const QString& target, TutorialDirection direction) {
    Update([&](auto& state) { state.Arrow = Beside(target, direction); });
}

void TutorialController::HideTutorialArrow() {
    Update([](auto& state) { state.Arrow = {}; });
}

void TutorialController::AttachTutorialPanel(const QString& target, TutorialDirection direction,
                                             int additionalDistance, bool includeArrowSize) {
    Update([&](auto& state) {
        state.Panel = Beside(target, direction);
        state.Panel.AdditionalDistance = additionalDistance;
        state.Panel.IncludesArrowSize = includeArrowSize;
    });
}

void TutorialController::PerformHandAnimation(const QString& from, const QString& to,
                                              Duration handRestartDelay) {
    Update([&](auto& state) {
        // Neither Reset nor HideTutorialView clears the hand, so it outlasts a change of dialog.
        state.HandFrom = from;
        state.HandTo = to;
        state.HandRestartDelayMs = static_cast<int>(handRestartDelay.count());
    });
}

void TutorialController::ShowTutorialView(const QString& messageKey, const QString& buttonKey,
                                          Action onOkAction, Action onShowAction) {
    // The button works at once, while onShowAction waits out the motion. A press that hides the
    // dialog within those 450 ms drops the show action.
    _onOk = std::move(onOkAction);
    _dialogMotion = _clock.After(DialogMotionTime, [onShowAction] { Run(onShowAction); });
    Update([&](auto& state) {
        state.IsDialogShown = true;
        state.MessageKey = messageKey;
        state.ButtonKey = buttonKey;
    });
}

void TutorialController::HideTutorialView(Action onHideAction, bool isAnimated) {
    // An unanimated hide sets no new timer, so a show action still waiting would otherwise run
    // after the dialog has gone.
    _dialogMotion.Stop();
    Update([&](auto& state) {
        state.IsDialogShown = false;
        // An animated hide keeps the text, so that the dialog doesn't go blank while it moves out.
        if (!isAnimated) {
            state.MessageKey.clear();
        }
    });
    if (isAnimated) {
        _dialogMotion = _clock.After(DialogMotionTime, [onHideAction] { Run(onHideAction); });
    } else {
        // Runs before this method returns, whereas the animated way leaves it to the timer.
        Run(onHideAction);
    }
}

void TutorialController::PressOk() {
    // Taken out of the member before it runs, so the action can show the next dialog and set a new
    // button action without losing it.
    Run(std::exchange(_onOk, nullptr));
}

void TutorialController::PressCopiedButton() {
    // The copy goes before the action and the real button run, not after them: either may lift the next
    // step's button, which must stay.
    Update([](auto& state) {
        state.CopiedButton.clear();
        state.CopiedButtonTextColor.clear();
    });
    Run(std::exchange(_onCopiedButton, nullptr));
}

} // namespace Chess::Game
