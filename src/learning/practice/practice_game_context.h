/*
 * Carries the chosen book page through navigation to the practice screen.
 */
#pragma once

#include "ui/framework/navigation/context.h"

namespace Chess::Learning {

class BookPage;

struct PracticeGameContextData {
    // Not owned: the page must outlive the lesson that reads it. Null gives a lesson without title
    // or moves.
    const BookPage* OpeningBookPage = nullptr;
};

class PracticeGameContext : public Context<PracticeGameContextData> {
public:
    explicit PracticeGameContext(ContextInternal& navigation) : Context(navigation) {}

    void OpenPracticeGameScreen(const BookPage& opening);

private:
    void OnExit() override {}
};

class PracticeGameContextState : public ContextState<PracticeGameContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
};

} // namespace Chess::Learning
