#include "core/GestoMano.h"

#include <algorithm>

namespace tiko {

namespace {

float Suave(float t) {
    return t * t * (3.f - 2.f * t);
}

}  // namespace

GestoMano::Paso GestoMano::Evaluar(const Paso* pasos, size_t cuantos, float t) {
    if (cuantos == 0) return {t, 0, 1, 0, 0};
    if (t <= pasos[0].tiempo) return pasos[0];
    for (size_t i = 1; i < cuantos; ++i) {
        if (t > pasos[i].tiempo) continue;
        const Paso &a = pasos[i - 1], &b = pasos[i];
        const float u = Suave((t - a.tiempo) / std::max(1e-4f, b.tiempo - a.tiempo));
        auto entre = [u](float x, float y) { return x + (y - x) * u; };
        return {t, entre(a.avance, b.avance), entre(a.escala, b.escala), entre(a.alfaMano, b.alfaMano),
                entre(a.alfaCopia, b.alfaCopia)};
    }
    return pasos[cuantos - 1];
}

}  // namespace tiko
