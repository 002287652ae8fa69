#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine {

/// A game that the engine cannot follow. The message names the engine mode, the position and the offending
/// move.
class ChessException : public std::runtime_error {
public:
    ChessException();
    /// `calc` is the offending move or line of play.
    ChessException(std::string_view name, std::string_view fen, std::string_view len, std::string_view calc);
};

class IllegalMoveException : public ChessException {
public:
    using ChessException::ChessException;
};

class MalformedMoveRepresentationException : public ChessException {
public:
    MalformedMoveRepresentationException(std::string_view fen, std::string_view len, std::string_view calc);
};

} // namespace Engine
