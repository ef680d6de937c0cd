#include "menu/RitmoOculto.h"

#include <cstddef>

namespace tiko {

RitmoOculto::Resultado RitmoOculto::Toque(float ahora) {
    d = ahora - c;
    c = ahora;
    if (d > kPausa) {
        _grupo = 1;
        a = kGrupos[1];
        b = 0;
        return Resultado::Nada;
    }
    const bool encaja = (b == 0 && d > kHueco) || (b > 0 && d < kHueco);
    if (!encaja) {
        _grupo = 0;
        a = kGrupos[0];
        b = 0;
        return Resultado::Nada;
    }
    ++b;
    if (b != a) return Resultado::Nada;
    b = 0;
    const int completado = _grupo;
    _grupo = (_grupo + 1) % static_cast<int>(kGrupos.size());
    a = kGrupos[static_cast<size_t>(_grupo)];
    if (completado == 3) return Resultado::Estrellas;
    if (completado == 4) return Resultado::Cerrar;
    return Resultado::Nada;
}

}  // namespace tiko
