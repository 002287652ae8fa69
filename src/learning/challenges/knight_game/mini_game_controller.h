#pragma once

#include "learning/challenges/challenge_services.h"
#include "learning/challenges/knight_game/knight_game.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Game {
class TutorialController;
}

namespace Chess::Learning {

enum class ChestState {
    /// At the end of the bar.
    Waiting,
    /// On its way to the middle of the screen, and open there.
    Opening,
    Collected,
};

struct MiniGameViewState {
    QObject* Board = nullptr;
    int LevelId = 0;
    /// The shoes that the bar shows: one in flight doesn't count yet.
    int CurrentScore = 0;
    int MaxScore = 0;
    ChestState Chest = ChestState::Waiting;
    bool IsLoading = false;

    VIEW_FIELDS(Board, LevelId, CurrentScore, MaxScore, Chest, IsLoading)
};

struct MiniGameViewEffect {
    /// From a field that was just won to the bar.
    struct FlyShoe {
        int Field = 0;
        VIEW_FIELDS(Field)
    };
    using Any = std::variant<FlyShoe>;
};

/// The screen of one level: the knight's board, the bar of shoes, and the chest at its end.
class MiniGameController : public ViewModel<MiniGameViewState, MiniGameViewEffect::Any> {
    Q_OBJECT

public:
    static constexpr Duration GoBackDelay = 1s;

    MiniGameController(ChallengeServices& services, Game::GameServices& gameServices,
                       Game::TutorialController& tutorial)
        : _services(services), _gameServices(gameServices), _tutorial(tutorial) {}

    Q_INVOKABLE void Back();

    /// The view reports the end of each animation with these, in this order.
    Q_INVOKABLE void HandleShoeLanded();
    Q_INVOKABLE void HandleProgressBarFilled();
    Q_INVOKABLE void HandleChestOpened();

private:
    MiniGameViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override;

    const Level& CurrentLevel() const;
    LevelProgress& GetCurrentProgress() const;
    bool IsBackFromWin() const;
    Task<> LoadChallenges();
    bool StartChallenge(const QString& challengeId, int start, int target);
    Task<> ReturnAfterReward();
    void InitTutorial();

    ChallengeServices& _services;
    Game::GameServices& _gameServices;
    Game::TutorialController& _tutorial;
    std::optional<KnightGame> _game;
    std::vector<Challenge> _loadedChallenges;
    bool _isLeaving = false;
};

} // namespace Chess::Learning
