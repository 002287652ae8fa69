/*
 * Builds the whole message while the exception is constructed, putting the engine's current mode
 * in front of the details passed by the caller.
 */
#include "engine/base/chess_exception.h"

#include "engine/base/glob.h"

#include <string>

namespace Engine {
namespace {

std::string ClearString(std::string_view text) {
    // A default string_view has no data and prints as NULL, while "" has data but no length and
    // prints as EMPTY.
    if (text.data() == nullptr) {
        return "NULL";
    }
    return text.empty() ? "EMPTY" : std::string(text);
}

std::string CurrentModeName() {
    // The enum value is the index, so the names must stay in the enum's order. The mode is that of
    // the throwing thread.
    return std::string(Glob::stateName[static_cast<std::size_t>(Glob::engineMode)]);
}

} // namespace

ChessException::ChessException() : std::runtime_error("") {}

ChessException::ChessException(std::string_view name, std::string_view fen, std::string_view len,
                               std::string_view calc)
    : std::runtime_error("Chess exception: " + CurrentModeName() + " " + ClearString(name) +
                         ", position: " + ClearString(fen) + ", len: " + ClearString(len) + " last move " +
                         ClearString(calc)) {}

MalformedMoveRepresentationException::MalformedMoveRepresentationException(std::string_view fen,
                                                                           std::string_view len,
                                                                           std::string_view calc)
    : ChessException("Malformed move representation", fen, len, calc) {}

} // namespace Engine
