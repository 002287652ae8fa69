#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class Device;
class SystemConsoleRedirector;
} // namespace Chess

namespace Chess::CpuGame {

class GameController;

struct ChessConsoleViewState {
    QString ConsoleText;
    VIEW_FIELDS(ConsoleText)
};

/// For developers: what the engine prints during a game, and a way to copy that game.
class ChessConsole : public ViewModel<ChessConsoleViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ChessConsole";
    /// Older output is dropped, or a long game would slow the screen down.
    static constexpr qsizetype MaxLength = 20'000;

    ChessConsole(GameController& screen, SystemConsoleRedirector& console, Device& device)
        : _screen(screen), _console(console), _device(device) {}

    /// Prints the start position and the moves, and puts them on the clipboard.
    Q_INVOKABLE void Inject();

private:
    ChessConsoleViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void OnConsoleUpdate(const QString& text);

    GameController& _screen;
    SystemConsoleRedirector& _console;
    Device& _device;
};

} // namespace Chess::CpuGame
