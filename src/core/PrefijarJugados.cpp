#include "core/PrefijarJugados.h"

#include "core/DatosJuego.h"

namespace tiko {

void PrefijarJugados(int juegos) {
    for (int orden = 0; orden < juegos && orden < kJuegosDelMenu; ++orden) DatosJuego::SetJugado(orden, 1);
}

}  // namespace tiko
