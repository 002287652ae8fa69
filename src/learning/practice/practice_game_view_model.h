#pragma once

#include "learning/practice/practice_game_context.h"
#include "learning/practice/practice_game_view_state.h"
#include "learning/practice/practice_step_player.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
class UIManager;
} // namespace Chess

namespace Chess::Learning {

/// The lesson of an opening: a guided replay in which the player only steps forward and back.
class PracticeGameViewModel : public ViewModel<PracticeGameViewState> {
    Q_OBJECT

public:
    PracticeGameViewModel(PracticeGameContext& context, Game::GameServices& gameServices,
                          LocalizationManager& texts, UIManager& ui, Clock& clock);

    Q_INVOKABLE void RequestBack() { Forget(_context.Back()); }
    /// These two go through the comments of a move before they go to another move.
    Q_INVOKABLE void RequestNextMove();
    Q_INVOKABLE void RequestPreviousMove();
    Q_INVOKABLE void RequestTimelineFirstMove();
    Q_INVOKABLE void RequestTimelineLastMove();

private:
    using Manner = PracticeStepPlayer::Manner;

    PracticeGameViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    bool CanGoTo(int moveIndex) const { return _boardState && _boardState->CanGetSteps(moveIndex); }
    void PlayNextMove(bool isInstant);
    void TakeMoveBack(bool isInstant);
    void Play(int moveIndex, Manner manner);
    void BeginTexts();
    void ShowTimeline();
    PracticeTimelineState GetTimelineState() const;

    PracticeGameContext& _context;
    Game::GameServices& _gameServices;
    LocalizationManager& _texts;
    UIManager& _ui;
    Clock& _clock;
    const BookPage* _page = nullptr;
    OpeningPractice _openingPractice;
    std::optional<PracticeBoardState> _boardState;
    std::optional<PracticeStepPlayer> _player;
    int _currentMoveIndex = PracticeBoardState::ZeroStep;
};

} // namespace Chess::Learning
