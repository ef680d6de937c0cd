/*
 * Scales the inherited shape difference by 2.4 and limits the shift.
 */
#include "menu/proporcion_izquierda.h"

namespace tiko {

float proporcion_izquierda::Desplazamiento() {
    return Limitar(diferenciaiphone5 * kFactor, -1);
}

}  // namespace tiko
