/*
 * Runs a lesson in two parts on the shared tutorial overlay, first about the goal line and then
 * about the hint button. Each part hands over through a callback: Show, the hiding of its view,
 * ShowHintButton, the press on the button, and End. The game's popup state is entered in Show and
 * left in End, so a change to the chain must still reach End.
 */
#include "learning/challenges/puzzle/hint_tutorial.h"

#include "core/analytics/user_activity.h"
#include "game/controls/actions_controller.h"
#include "game/tutorial/en_passant_tutorial.h"
#include "game/tutorial/tutorial_controller.h"

namespace Chess::Learning {
namespace {

using enum Game::TutorialDirection;

constexpr auto GoalLine = "goalLine";
constexpr auto HintButton = "hintButton";
constexpr int PanelDistance = 20;
/// The gold of the lifted hint button's texts.
const QColor HintButtonTextColor = QColor::fromRgbF(1, 0.8235294F, 0.2784314F, 1);

} // namespace

void HintTutorial::Show() {
    _services.Activity.ChallengesHintTutorialStart();
    _game.OnPopupShow();
    Game::TutorialController& overlay = _services.Overlay;
    overlay.Activate();
    overlay.AddTransparentBackgroundArea(GoalLine);
    overlay.AttachTutorialArrow(GoalLine, NORTH);
    overlay.AttachTutorialPanel(GoalLine, NORTH, PanelDistance, true);
    overlay.ShowTutorialView("challenge_tutorial_desc_step2", "undo_tutorial_button_step1", [this] {
        _hint.TryForFree();
        _services.Overlay.HideTutorialView([this] { ShowHintButton(); });
    });
}

void HintTutorial::ShowHintButton() {
    Game::TutorialController& overlay = _services.Overlay;
    overlay.Reset();
    overlay.AttachTutorialPanel(HintButton, SOUTH, PanelDistance, true);
    overlay.AttachTutorialArrow(HintButton, SOUTH);
    // ShowTutorialView gets no callback this time: the press on the hint button is what moves the
    // lesson on to End.
    overlay.AttachTutorialToTargetButton(HintButton, HintButtonTextColor, [this] {
        _services.Overlay.HideTutorialArrow();
        _services.Overlay.HideTutorialView([this] { End(); });
    });
    overlay.ShowTutorialView("challenge_tutorial_desc_step3");
}

void HintTutorial::End() {
    _services.Activity.ChallengesHintTutorialHint();
    _game.OnPopupHide();
    _services.Overlay.InstantTutorialHide();
}

} // namespace Chess::Learning
