/*
 * Scales the inherited shape difference into an x shift whose sign depends on the edge.
 */
#include "menu/proporcion_alineacioder.h"

namespace tiko {

float proporcion_alineacioder::Desplazamiento() {
    const float f = diferenciaiphone5 * kFactor;
    return izquierda ? Limitar(f, -1) : Limitar(-f, +1);
}

}  // namespace tiko
