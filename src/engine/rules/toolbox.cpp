#include "engine/rules/toolbox.h"

#include "engine/base/chess_exception.h"
#include "engine/base/glob.h"
#include "engine/base/text.h"
#include "engine/rules/arbiter.h"
#include "engine/rules/move_record.h"

#include <algorithm>

namespace Engine {

void Toolbox::SetPosition(std::string_view fen, std::string_view len) {
    _rememberFen = Trim(fen);
    _rememberLen = Trim(len);
    board.Set(_rememberFen);
    _distanceFromGameStart = 0;
    _lastMove = NoMove;
    if (MoveRecord::HasMoves(_rememberLen)) {
        for (const std::string_view text : Split(_rememberLen, ' ')) {
            ReplayMove(text);
        }
    }
}

void Toolbox::ReplayMove(std::string_view text) {
    const Move move = MoveDecoder::ParseMove(board, text);
    // A record may come from a saved game. A move that the piece cannot make would corrupt the board, so it
    // is refused even when the exceptions are switched off.
    if (!Arbiter::IsMovePseudoLegal(board, move)) {
        throw IllegalMoveException("Illegal move encountered in len!", _rememberFen, _rememberLen, text);
    }
    if (!Glob::isUsingExceptions) {
        MakeMove(move, _distanceFromGameStart);
    } else if (!TryMakeMove(move, _distanceFromGameStart)) {
        throw IllegalMoveException("Move from len leads to illegal position!", _rememberFen, _rememberLen,
                                   text);
    }
    _lastMove = move;
    ++_distanceFromGameStart;
}

void Toolbox::ThrowFailure(const char* name, int ply) const {
    std::string line;
    for (int i = 0; i < std::min(ply, Logic::StackSize); ++i) {
        line += (_line[i] == NoMove ? "null" : MoveDecoder::MoveToString(_line[i])) + ' ';
    }
    throw ChessException(name, _rememberFen, _rememberLen, Trim(line));
}

} // namespace Engine
