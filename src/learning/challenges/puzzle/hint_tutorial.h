#pragma once

namespace Chess::Game {
class ChessGame;
class HintController;
struct TutorialServices;
} // namespace Chess::Game

namespace Chess::Learning {

/// The lesson of the first puzzle: it explains the goal, and gives a hint for free.
class HintTutorial {
public:
    HintTutorial(Game::ChessGame& game, Game::HintController& hint, Game::TutorialServices& services)
        : _game(game), _hint(hint), _services(services) {}

    void Show();

private:
    void ShowHintButton();
    void End();

    Game::ChessGame& _game;
    Game::HintController& _hint;
    Game::TutorialServices& _services;
};

} // namespace Chess::Learning
