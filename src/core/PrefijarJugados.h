#pragma once

namespace tiko {

// The menu's games, in the order they open.
inline constexpr int kJuegosDelMenu = 15;

// Marks the menu's first `juegos` games as won before the first scene, as if the child had played
// them (--played): the next game's button is open. For tests and demos of the later games.
void PrefijarJugados(int juegos);

}  // namespace tiko
