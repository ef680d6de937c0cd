#include "core/MuestraVidas.h"

#include "core/Vidas.h"
#include "platform/SpriteRenderer.h"

namespace tiko {

void MuestraVidas::Update() {
    const Vidas* vidas = Vidas::Instance();
    const int restantes = vidas ? vidas->VidasRestantes() : static_cast<int>(corazones.size());
    if (restantes == _mostradas) return;
    _mostradas = restantes;
    for (size_t i = 0; i < corazones.size(); ++i)
        if (corazones[i]) corazones[i]->sprite = static_cast<int>(i) < restantes ? llena : vacia;
}

}  // namespace tiko
