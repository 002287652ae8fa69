/*
 * Mirrors the redirected output into a bounded text for the view, and hands the current game's
 * start position and moves to the clipboard.
 */
#include "cpu_game/console/chess_console.h"

#include "core/log/system_console_redirector.h"
#include "cpu_game/game_screen/game_controller.h"
#include "platform/device.h"
#include "runtime/format.h"

namespace Chess::CpuGame {

void ChessConsole::Init(const HandOver&) {
    Observe(_console, &SystemConsoleRedirector::Flushed,
            [this](const QString& text) { OnConsoleUpdate(text); });
}

void ChessConsole::OnConsoleUpdate(const QString& text) {
    // The end of the text is kept: with 19,990 characters held and 30 arriving, the oldest 20 go.
    Update([&](auto& state) { state.ConsoleText = (state.ConsoleText + text).right(MaxLength); });
}

void ChessConsole::Inject() {
    if (const Game::ChessGame* game = _screen.CurrentGame()) {
        OnConsoleUpdate(Format("Initial FEN:\n{0}\nLEN:\n{1}\n", game->InitialFen(), game->GetLen()));
        _device.CopyToClipboard(game->InitialFen() + '\n' + game->GetLen());
    }
}

} // namespace Chess::CpuGame
