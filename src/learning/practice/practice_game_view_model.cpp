/*
 * Drives a lesson in which the player steps through an opening's moves and their comments. The
 * current move index ties everything together: it starts at ZeroStep, before the first move, and
 * PlayNextMove and TakeMoveBack shift it by one, renew the texts and have the step player animate
 * the move. While a move is running the timeline buttons are off, and each completed step
 * publishes the state again. Without a playable practice there is no board state, and CanGoTo then
 * refuses every move.
 */
#include "learning/practice/practice_game_view_model.h"

#include "core/texts/localization_manager.h"
#include "learning/book/pages/book_page.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Learning {
namespace {

constexpr auto IntroTextKey = "book_openings_default_first_comment";

} // namespace

PracticeGameViewModel::PracticeGameViewModel(PracticeGameContext& context, Game::GameServices& gameServices,
                                             LocalizationManager& texts, UIManager& ui, Clock& clock)
    : _context(context), _gameServices(gameServices), _texts(texts), _ui(ui), _clock(clock) {}

// Tries three things in order: the next comment, the next move, and the end of the lesson. With 3
// moves the last index is 2, so a request there finds no move 3, closes the dialogue and marks the
// page solved. A practice that couldn't be read is never marked.
void PracticeGameViewModel::RequestNextMove() {
    if (State().DialogueActive && State().MonologState.HasNextText()) {
        Update([](auto& state) { ++state.MonologState.MonologTextIndex; });
    } else if (CanGoTo(_currentMoveIndex + 1)) {
        PlayNextMove(false);
    } else if (_boardState) {
        Update([](auto& state) {
            state.DialogueActive = state.MonologState.PreviousStepButtonAvailable = false;
        });
        _page->SetSolved();
    }
    ShowTimeline();
}

void PracticeGameViewModel::RequestPreviousMove() {
    if (State().DialogueActive && State().MonologState.HasPreviousText()) {
        Update([](auto& state) { --state.MonologState.MonologTextIndex; });
    } else if (CanGoTo(_currentMoveIndex - 1)) {
        TakeMoveBack(false);
    }
    ShowTimeline();
}

void PracticeGameViewModel::RequestTimelineFirstMove() {
    // Each pass lowers the index by one, so the loop ends at ZeroStep, where the next index down
    // is refused.
    while (CanGoTo(_currentMoveIndex - 1)) {
        TakeMoveBack(true);
    }
}

void PracticeGameViewModel::RequestTimelineLastMove() {
    // Stops at the last move without marking the page solved; that takes a further
    // RequestNextMove.
    while (CanGoTo(_currentMoveIndex + 1)) {
        PlayNextMove(true);
    }
}

PracticeGameViewState PracticeGameViewModel::InitState(const HandOver&) {
    _page = _context.Data().OpeningBookPage;
    _openingPractice = _page ? _page->Practice() : OpeningPractice();
    _boardState = PracticeBoardState::Of(_openingPractice);
    _currentMoveIndex = PracticeBoardState::ZeroStep;
    // A new player for each visit, created before the state below takes the address of its board.
    _player.emplace(_gameServices, _clock);
    return {.Title = _page ? _page->Title() : QString(),
            .MonologState = {.MonologTexts = {_texts.GetLocalizedText(IntroTextKey)}},
            .Board = &_player->Board()};
}

void PracticeGameViewModel::Init(const HandOver&) {
    // It would cover the title, and a lesson costs nothing. The home screen shows it again.
    _ui.ClosePanel(Shop::CurrencyPanelViewModel::Tag);
    if (_boardState) {
        _player->SetUp(_boardState->StartPosition());
    }
}

void PracticeGameViewModel::Clear() {
    // The state is emptied first because it points to the player's board, which goes away with the
    // player.
    SetState({});
    _player.reset();
}

void PracticeGameViewModel::PlayNextMove(bool isInstant) {
    // The index moves first, as the texts and the check in the step callback both read it.
    ++_currentMoveIndex;
    BeginTexts();
    Play(_currentMoveIndex, {.IsInstant = isInstant});
    _player->ShowArrow(_boardState->GetSteps(_currentMoveIndex, false).front());
}

void PracticeGameViewModel::TakeMoveBack(bool isInstant) {
    --_currentMoveIndex;
    BeginTexts();
    // The move to undo is the one just left. Going back from index 2 sets the index to 1, plays
    // move 2 in reverse and then marks move 1 again. From 0 it becomes -1, and there is no earlier
    // move to mark.
    Play(_currentMoveIndex + 1, {.IsInstant = isInstant, .IsReversed = true});
    if (_currentMoveIndex != PracticeBoardState::ZeroStep) {
        const auto jump = _boardState->GetSteps(_currentMoveIndex, false).front();
        _player->ShowHighlights(_openingPractice.Moves[_currentMoveIndex].Highlights, jump);
        _player->ShowArrow(jump);
    }
}

void PracticeGameViewModel::Play(int moveIndex, Manner manner) {
    // The index and manner are captured by value because steps may complete after Play has
    // returned. If the lesson has moved on by then, the index no longer matches and the old move's
    // highlights aren't drawn.
    const auto onStepCompleted = [this, moveIndex, manner](const PracticeBoardState::Step& step) {
        const bool isOnShow = !manner.IsReversed && moveIndex == _currentMoveIndex;
        if (isOnShow && step.Type == PracticeBoardState::Step::StepType::Jumps) {
            _player->ShowHighlights(_openingPractice.Moves[moveIndex].Highlights, step);
        }
        Update([this](PracticeGameViewState& state) {
            state.MonologState.PreviousButtonInteractable = state.MonologState.NextButtonInteractable = true;
            state.TimelineState = GetTimelineState();
        });
    };
    _player->Play(_boardState->GetSteps(moveIndex, manner.IsReversed), manner, onStepCompleted);
}

void PracticeGameViewModel::BeginTexts() {
    const bool isIntroduction = _currentMoveIndex == PracticeBoardState::ZeroStep;
    Update([&](PracticeGameViewState& state) {
        // The whole monologue state is replaced, so the text index falls back to its default along
        // with the new comments. The next button stays off until a step completes.
        state.MonologState = {.MonologTexts = isIntroduction
                                                  ? QStringList(_texts.GetLocalizedText(IntroTextKey))
                                                  : _openingPractice.Moves[_currentMoveIndex].Comments,
                              .PreviousStepButtonAvailable = state.DialogueActive && !isIntroduction,
                              .NextButtonInteractable = false};
    });
}

void PracticeGameViewModel::ShowTimeline() {
    Update([this](auto& state) { state.TimelineState = GetTimelineState(); });
}

PracticeTimelineState PracticeGameViewModel::GetTimelineState() const {
    // No move can be picked while a step is running, whatever the index allows.
    const bool isIdle = !_player->IsStepProcessing();
    const int moves = static_cast<int>(_openingPractice.Moves.size());
    return {.PreviousStepAvailable = isIdle && CanGoTo(_currentMoveIndex - 1),
            .NextStepAvailable = isIdle && CanGoTo(_currentMoveIndex + 1),
            .MaxSteps = moves,
            .CurrentStep = _currentMoveIndex + 1,
            .CurrentStepText = Format("{0}/{1}", _currentMoveIndex + 1, moves)};
}

} // namespace Chess::Learning
