#pragma once
// What the program was started with, as the game reads it. The program (src/app) puts these among the
// engine's launch options; tests set them the same way.

#include <string>

namespace rt {
class Engine;
}

namespace tiko {

inline constexpr const char* kOpcionJugadorAutomatico = "autoplay";  // --autoplay
inline constexpr const char* kOpcionEscena = "scene";                // --scene NAME

// Whether a built-in player solves the games (through synthetic touches only).
bool JugadorAutomatico(const rt::Engine& engine);
// The scene to open after the start-up scenes instead of the menu; empty when none was asked for.
std::string EscenaPedida(const rt::Engine& engine);

}  // namespace tiko
