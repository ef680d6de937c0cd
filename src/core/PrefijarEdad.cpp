#include "core/PrefijarEdad.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"

namespace tiko {

void PrefijarEdad(rt::Engine& /*engine*/, int edad) {
    // Saved data always goes to the running engine's store; GameManager reads it when created.
    DatosJuego::SetEdad(edad);
    DatosJuego::SetNivel(GameManager::NivelPorEdad(edad));
}

}  // namespace tiko
