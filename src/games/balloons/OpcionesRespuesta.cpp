/*
 * Makes the balloon texts by pairing each distance with a place from a shuffled order.
 */
#include "games/balloons/OpcionesRespuesta.h"

#include <algorithm>

#include "core/Sorteos.h"
#include "platform/Random.h"

namespace tiko {

std::vector<std::string> OpcionesRespuesta::Textos(int valor, int cuantos, const std::array<int, 6>& distancias,
                                                   bool cuartaLejana, rt::Random& azar) {
    cuantos = std::clamp(cuantos, 0, static_cast<int>(distancias.size()));
    std::vector<std::string> textos(static_cast<size_t>(cuantos));
    const std::vector<int> orden = Sorteos::SorteoPosiciones(cuantos, 0);
    for (int j = 0; j < cuantos; ++j) {
        int distancia = distancias[static_cast<size_t>(j)];
        // For answer 3, distance 2 gives 1 or 5, but 10 can only give 13.
        if (distancia < valor && azar.value() <= 0.5f) distancia = -distancia;
        textos[static_cast<size_t>(orden[static_cast<size_t>(j)])] = std::to_string(valor + distancia);
    }
    // Replaces the text already written for distance index 3, so the answer at index 0 is
    // untouched.
    if (cuartaLejana && cuantos >= 4) textos[static_cast<size_t>(orden[3])] = std::to_string(valor + azar.Range(9, 12));
    return textos;
}

}  // namespace tiko
