#pragma once

#include "engine/book/book.h"

/// The two books compiled into the engine. Each is read at its first use and then shared by every thread.
namespace Engine::OpeningBooks {

const Book& Main();
/// Answers to the offbeat openings that the engine never chooses itself.
const Book& Supplement();

/// A move of the main book, otherwise one of the supplement, otherwise `NoMove`.
Move GetBookMove(const Board& board, Random& random);
/// Whether either book has the move.
bool IsBookMove(const Board& board, Move move);

} // namespace Engine::OpeningBooks
