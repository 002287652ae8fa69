#pragma once

#include "game/skins/skin.h"

/// The pictures that ship with the game, as `resources/skins/skins.json` lists them.
namespace Chess::Game::BoardArt {

/// In catalogue order.
std::vector<Skin> Skins();
/// The skin of lessons, whatever the player has chosen.
Skin PracticeSkin();
QString Marker(const char* name);
QString Arrow(const char* color);

} // namespace Chess::Game::BoardArt
