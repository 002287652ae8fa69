#pragma once

#include "core/json/lenient_json.h"

// The records of resources/data/levels.json and challenges.json. Their fields are named as the JSON members.
namespace Chess::Learning {

/// A mate puzzle.
struct Challenge {
    QString id;
    QString fen;
    /// The player must mate within so many moves of their own.
    int moves = 0;
    /// 0 for White, 1 for Black.
    int player = 0;

    CHESS_JSON_FIELDS(Challenge, id, fen, moves, player)
};

struct Field {
    int gold = 0;
    QString challenge_id;

    CHESS_JSON_FIELDS(Field, gold, challenge_id)
};

/// The knight's square board, row by row from the top left.
struct MiniGame {
    int start_field = 0;
    std::vector<Field> fields;

    CHESS_JSON_FIELDS(MiniGame, start_field, fields)
};

struct Level {
    /// Levels are listed in order, from 1.
    int id = 0;
    /// No rule reads it: shoes unlock levels.
    int unlock_price = 0;
    MiniGame mini_game;

    int Index() const { return id - 1; }
    int FieldCount() const { return static_cast<int>(mini_game.fields.size()); }

    CHESS_JSON_FIELDS(Level, id, unlock_price, mini_game)
};

} // namespace Chess::Learning
