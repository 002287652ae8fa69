/*
 * Opens the practice screen by handing the page's address to a new context state, which names the
 * screen on entry and otherwise only logs.
 */
#include "learning/practice/practice_game_context.h"

#include "core/log/log.h"

namespace Chess::Learning {

void PracticeGameContext::OpenPracticeGameScreen(const BookPage& opening) {
    Forget(SetState<PracticeGameContextState>({&opening}));
}

ChessScreen PracticeGameContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::PracticeGame;
}

void PracticeGameContextState::OnLeave() {
    Log::Info("leave", this);
}

} // namespace Chess::Learning
