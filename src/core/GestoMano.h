#pragma once
// The gesture of a hint's hand, as a table of keys: how far along its way the hand is (0 where it
// starts, 1 where it shows the child to go), its size (smaller while it presses) and how opaque the hand
// and what it carries are. Between two keys the values ease in and out.

#include <cstddef>

namespace tiko {

class GestoMano {
  public:
    struct Paso {
        float tiempo;
        float avance;
        float escala;
        float alfaMano;
        float alfaCopia = 0;  // a see-through copy of what the hand carries, if any
    };

    // The gesture at time t (seconds) of a table of keys in time order.
    static Paso Evaluar(const Paso* pasos, size_t cuantos, float t);
};

}  // namespace tiko
