#pragma once

namespace tiko {

// Where a mosaic piece is in its life: rising into the picture, at home, flying to its scatter cell,
// resting away from home, under the finger, flying after a drop, bouncing after a landing.
enum class EstadoTile {
    Inicial = 0,
    Colocando = 1,
    Colocado = 2,
    Descolocando = 3,
    Posado = 4,
    Arrastrando = 5,
    Volando = 6,
    Rebotando = 7,
};

}  // namespace tiko
