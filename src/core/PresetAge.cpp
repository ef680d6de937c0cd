#include "core/PresetAge.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"

namespace tiko {

void PresetAge(rt::Engine& /*engine*/, int age) {
    // Saved data always goes to the running engine's store; GameManager reads it when created.
    DatosJuego::SetEdad(age);
    DatosJuego::SetNivel(GameManager::NivelPorEdad(age));
}

}  // namespace tiko
