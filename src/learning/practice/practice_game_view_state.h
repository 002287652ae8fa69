/*
 * Gathers what the practice screen displays: a speech, a timeline of steps and a board. The
 * monolog works out whether there is more to read from its texts and index, so those answers can't
 * drift from the data.
 */
#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess::Learning {

struct PracticeMonologState {
    QStringList MonologTexts;
    int MonologTextIndex = 0;
    bool PreviousStepButtonAvailable = false;
    bool PreviousButtonInteractable = false;
    bool NextButtonInteractable = true;
    VIEW_FIELDS(MonologTexts, MonologTextIndex, PreviousStepButtonAvailable, PreviousButtonInteractable,
                NextButtonInteractable)

    bool HasNextText() const { return MonologTextIndex + 1 < MonologTexts.size(); }
    // With three texts, index 0 has no previous text and index 2 has one.
    bool HasPreviousText() const { return !MonologTexts.isEmpty() && MonologTextIndex > 0; }
};

struct PracticeTimelineState {
    bool PreviousStepAvailable = false;
    bool NextStepAvailable = false;
    int MaxSteps = 0;
    int CurrentStep = 0;
    QString CurrentStepText;
    VIEW_FIELDS(PreviousStepAvailable, NextStepAvailable, MaxSteps, CurrentStep, CurrentStepText)
};

struct PracticeGameViewState {
    QString Title;
    /// The king speaks until the lesson has been heard to its end; then the timeline takes his place.
    bool DialogueActive = true;
    PracticeMonologState MonologState;
    PracticeTimelineState TimelineState;
    // A plain pointer: copying the state copies only the address, so the board has to outlive its
    // copies.
    QObject* Board = nullptr;
    VIEW_FIELDS(Title, DialogueActive, MonologState, TimelineState, Board)
};

} // namespace Chess::Learning
