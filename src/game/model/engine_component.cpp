/*
 * Splits a game's engine calls between two facades. Calls that return a value directly go to
 * _rules and finish before they return; calls that return a Task run as lambdas on _searches. The
 * position travels with nearly every call as text, so the search side need not follow each move.
 * Settings and level tables reach the search side through the same Run, with the resulting task
 * dropped.
 */
#include "game/model/engine_component.h"

#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "runtime/random.h"

namespace Chess::Game {

using Engine::IFacade;

// The seed is drawn once and goes into the single environment, so both facades are built from the
// same one.
EngineComponent::EngineComponent(GameServices& services)
    : EngineComponent(services, {.seed = services.Chance.NextSeed()}) {}

// Both facades take one environment, so that a best move's offer of help reaches the move list of its game.
EngineComponent::EngineComponent(GameServices& services, const Engine::Environment& environment)
    : _services(services), _rules(environment), _searches(environment) {
    // The tables are queued from the constructor, ahead of any search that a caller can ask for.
    SendLevels(services.Levels.Initialize());
    _rules.SetExceptions(services.RemoteConfig.IsEngineExceptionsEnabled());
    // The settings are read now and captured as plain values, so the task does not reach into the
    // services when it runs.
    Forget(_searches.Run([isHandcrafted = services.RemoteConfig.IsHandcraftedLevelsEnabled(),
                          isVerbose = services.App.IsDevelopmentMode](IFacade& facade) {
        facade.SetHandcraftedLevels(isHandcrafted);
        if (isVerbose) {
            facade.SetVerbose();
        }
    }));
}

// The review flag lives in the services, which this component only refers to. Without this,
// leaving a game in the middle of a review would keep the flag set for whatever uses the services
// next.
EngineComponent::~EngineComponent() {
    if (IsInReviewMode()) {
        SetInReviewMode(false);
    }
}

Engine::ActionList EngineComponent::NewGame(const QString& fen, const QString& len, PlayerColor playerColor) {
    // The same start runs on both facades so that both know the new game. The lambda owns copies
    // of its strings, since the second run may come after the caller's are gone. Only the answer
    // of _rules is returned; playing both would apply the actions twice.
    const auto start = [fen = fen.toStdString(), len = len.toStdString(), side = SideOf(playerColor)](
                           IFacade& facade) { return facade.OnNewGame(fen, len, side); };
    Engine::ActionList actions = start(_rules);
    Forget(_searches.Run(start));
    return actions;
}

// Only _rules hears of the move. A later search learns the position from the fen and len passed to
// it.
Engine::ActionList EngineComponent::PlayMove(const QString& fen, const QString& len, const QString& move) {
    return _rules.PlayMove(fen.toStdString(), len.toStdString(), move.toStdString());
}

Engine::ActionList EngineComponent::Undo(const QString& fen, const QString& len, int numberOfUndo) {
    return _rules.Undo(fen.toStdString(), len.toStdString(), numberOfUndo);
}

Engine::ActionList EngineComponent::SetPosition(const QString& fen, const QString& len, bool printDebug) {
    return _rules.SetPosition(fen.toStdString(), len.toStdString(), printDebug);
}

std::vector<MoveObject> EngineComponent::GetAvailableMoves(const QString& fen, const QString& len) {
    return _rules.GetAvailableMoves(fen.toStdString(), len.toStdString());
}

std::optional<MoveObject> EngineComponent::GetLastMove(const QString& fen, const QString& len) {
    return _rules.GetLastMoveAsObject(fen.toStdString(), len.toStdString());
}

std::vector<int> EngineComponent::GetSquaresForKing(const QString& fen, const QString& len,
                                                    PlayerColor side) {
    return _rules.GetSquaresForKing(fen.toStdString(), len.toStdString(), SideOf(side));
}

std::vector<int> EngineComponent::GetSquaresNotForKing(const QString& fen, const QString& len,
                                                       PlayerColor side) {
    return _rules.GetSquaresNotForKing(fen.toStdString(), len.toStdString(), SideOf(side));
}

// The shared flag and the facade's own mode must change together: other parts read the first,
// while IsInReviewMode asks the second. The search facade is not told.
void EngineComponent::SetInReviewMode(bool isInReview) {
    _services.Review.IsGameInReviewMode = isInReview;
    _rules.SetInReviewMode(isInReview);
}

Task<MoveObject> EngineComponent::GetBestCpuMoveAsync(const QString& fen, const QString& len, int cpuLevel) {
    // The capture by value copies the strings out of the caller's references, which may no longer
    // be valid when the worker gets to the task. The other searches do the same.
    return _searches.Run(
        [=](IFacade& facade) { return facade.GetBestMove(fen.toStdString(), len.toStdString(), cpuLevel); });
}

Task<MoveObject> EngineComponent::GetHintAsync(const QString& fen, const QString& len, int hintLevel) {
    return _searches.Run(
        [=](IFacade& facade) { return facade.GetHint(fen.toStdString(), len.toStdString(), hintLevel); });
}

Task<MoveObject> EngineComponent::GetMateAsync(const QString& fen, const QString& len, int maxNumberOfSteps) {
    return _searches.Run([=](IFacade& facade) {
        // The time limit crosses as a bare number in the unit of Duration, so changing that unit
        // would change the limit here.
        return facade.GetMateHint(fen.toStdString(), len.toStdString(), maxNumberOfSteps,
                                  HintMaxSearchTime.count());
    });
}

Task<std::vector<Engine::AnalysisInfo>> EngineComponent::AnalyseGameAsync(PlayerColor side,
                                                                          const QString& movesString) {
    return _searches.Run(
        [=](IFacade& facade) { return facade.AnalyseGame(SideOf(side), movesString.toStdString()); });
}

// Fills the table at once on _rules, without a search. The caller keeps it and passes it to the
// first step.
Engine::AnalysisTable EngineComponent::AnalysisInit(const QString& movesString, PlayerColor side) {
    Engine::AnalysisTable table;
    _rules.AnalysisInit(table, movesString.toStdString(), SideOf(side));
    return table;
}

Task<Engine::AnalysisTable> EngineComponent::AnalysisStep(Engine::AnalysisTable table, PlayerColor side) {
    // The lambda owns the table and is mutable because the step writes into it. Each step builds
    // on the one before, so the next call must be given the returned table; passing the earlier
    // one again would lose the progress.
    return _searches.Run([table = std::move(table), side](IFacade& facade) mutable {
        facade.AnalysisStep(table, SideOf(side));
        return table;
    });
}

// Both tables go in one task, so no search can be queued between the new strengths and the new
// times. They are captured by copy because the reference leads into EngineLevels, where the next
// change overwrites them.
void EngineComponent::SendLevels(const EngineLevels::Tables& tables) {
    Forget(_searches.Run([tables](IFacade& facade) {
        facade.SetLevelStrength(tables.Strength.toStdString());
        facade.SetLevelTime(tables.Times.toStdString());
    }));
}

} // namespace Chess::Game
