#include "core/CategoriaSO.h"

#include <algorithm>

#include "core/Sorteos.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace tiko {

VarianteSO CategoriaSO::ElementoAlAzar() const {
    if (Variantes.empty()) return {};
    return Variantes[static_cast<size_t>(rt::Engine::Current()->random().Range(0, static_cast<int>(Variantes.size())))];
}

CategoriaSO CategoriaSO::Sorteo() const {
    CategoriaSO copia;
    copia.NombreCategoria = NombreCategoria;
    for (int i : Sorteos::SorteoPosiciones(static_cast<int>(Variantes.size()), 0))
        copia.Variantes.push_back(Variantes[static_cast<size_t>(i)]);
    return copia;
}

CategoriaSO CategoriaSO::SorteoMemory(int parejas) const {
    CategoriaSO pares;
    const int n = std::min(parejas, static_cast<int>(Variantes.size()));
    for (int i : Sorteos::SorteoPosiciones(n, 1)) pares.Variantes.push_back(Variantes[static_cast<size_t>(i)]);
    return pares;
}

}  // namespace tiko
