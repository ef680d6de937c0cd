#include "core/MuestraEstrellas.h"

#include <algorithm>

#include "platform/SpriteRenderer.h"

namespace tiko {

void MuestraEstrellas::Encender(int encendidas) {
    _encendidas = std::clamp(encendidas, 0, static_cast<int>(estrellas.size()));
    for (size_t i = 0; i < estrellas.size(); ++i)
        if (estrellas[i]) estrellas[i]->sprite = static_cast<int>(i) < _encendidas ? llena : vacia;
}

}  // namespace tiko
