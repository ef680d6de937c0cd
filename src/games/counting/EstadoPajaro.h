#pragma once

namespace tiko {

// What a bird of the counting game is doing.
enum class EstadoPajaro {
    inactivo = 0,   // waiting off screen on the right; it can be launched
    volando = 1,    // flying across the sky
    agarrado = 2,   // held by a finger
    anidado = 3,    // in the nest, or hopping into it
    escapando = 4,  // flying away to the top left
};

}  // namespace tiko
