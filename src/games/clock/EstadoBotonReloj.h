#pragma once
// The states of an answer balloon of the clock game.

namespace tiko {

enum class EstadoBotonReloj {
    oculto = 0,     // no pictures, no collider
    congelado = 1,  // shown, but a tap only pops it
    visible = 2,    // shown and answerable
};

}  // namespace tiko
