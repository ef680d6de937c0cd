#include "core/OpcionesPrograma.h"

#include "platform/Engine.h"

namespace tiko {

bool JugadorAutomatico(const rt::Engine& engine) {
    return engine.launchOptions().Has(kOpcionJugadorAutomatico);
}

std::string EscenaPedida(const rt::Engine& engine) {
    return engine.launchOptions().Get(kOpcionEscena);
}

}  // namespace tiko
