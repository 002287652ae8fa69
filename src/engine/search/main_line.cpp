/*
 * Keeps a triangular table in which each ply's line is its move plus a copy of the next ply's
 * line, so deeper lines must be built first.
 */
#include "engine/search/main_line.h"

namespace Engine {

void MainLine::Build(int ply, Move move) {
    _moves[ply][ply] = move;
    _end[ply] = _end[ply + 1];
    for (int i = ply + 1; i < _end[ply]; ++i) {
        _moves[ply][i] = _moves[ply + 1][i];
    }
}

void MainLine::FixHintIfNeeded(Move bestMove, Move expectedReply) {
    // An end of 1 means that the line from ply 1 is empty.
    if (_moves[0][0] == bestMove && _end[1] == 1) {
        // What lies at ply 2 belongs to some other line.
        SetPly(2);
        Build(1, expectedReply);
    }
}

std::string MainLine::Get() const {
    std::string text;
    for (int i = 0; i < _end[0] && _moves[0][i] != NoMove; ++i) {
        text += ' ' + MoveDecoder::MoveToString(_moves[0][i]);
    }
    return text;
}

} // namespace Engine
