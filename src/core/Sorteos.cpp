#include "core/Sorteos.h"

#include <algorithm>
#include <cassert>

#include "platform/Engine.h"
#include "platform/Random.h"

namespace tiko {

std::vector<int> Sorteos::SorteoPosiciones(int numElementos, int repeticiones) {
    if (numElementos <= 0) return {};
    repeticiones = std::max(repeticiones, 0);
    rt::Engine* engine = rt::Engine::Current();
    assert(engine && "draws need a running engine");
    rt::Random& random = engine->random();
    std::vector<int> posiciones;
    posiciones.reserve(static_cast<size_t>(numElementos) * static_cast<size_t>(repeticiones + 1));
    const size_t total = static_cast<size_t>(numElementos) * static_cast<size_t>(repeticiones + 1);
    // Draw again while the value has already been used up; a value with room always remains.
    while (posiciones.size() < total) {
        int v = random.Range(0, numElementos);
        while (std::count(posiciones.begin(), posiciones.end(), v) > repeticiones) v = random.Range(0, numElementos);
        posiciones.push_back(v);
    }
    return posiciones;
}

}  // namespace tiko
