#pragma once

#include "online/match/protocol/message_envelope.h"
#include "online/protocol/board_game.pb.h"

#include <stdexcept>

namespace Chess::Online {

namespace Wire = tessera::boardgame;

/// The server sent something that can't be read, or that has no place on a chess board.
class MalformedMessageException : public std::runtime_error {
public:
    explicit MalformedMessageException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The protocol's messages as the game's own values. Every field index and piece kind is checked here.
Color FromWire(Wire::Game::PlayerColor color);
Move FromWire(const Wire::Arbiter::Action::Move& move);
MovesList FromWire(const Wire::Arbiter::Action::SetAvailableMoves& moves);
InitBoard FromWire(const Wire::Arbiter::Action::InitBoard& board);
Highlight FromWire(const Wire::Arbiter::Action::Highlight& highlight);
DrawState FromWire(const Wire::Rts::DrawExtension::Action::SetDrawState& state);
Player FromWire(const Wire::Rts::FirebaseExtension::Action::SetFirebasePlayer& player);
ClockState FromWire(const Wire::Rts::ClockExtension::Action::SetPlayerClockState& clock);
ShowSummary FromWire(const Wire::Rts::Action::ShowSummary& summary);
CompleteGame FromWire(const Wire::Rts::Action::SetGameState::FinalSave& save, Color playerColor);

} // namespace Chess::Online
