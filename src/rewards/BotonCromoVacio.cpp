/*
 * Forwards the tap to the enclosing Cromo; returns true even without one.
 */
#include "rewards/BotonCromoVacio.h"

#include "platform/GameObject.h"
#include "rewards/Cromo.h"

namespace tiko {

bool BotonCromoVacio::ProcesarPulsacion() {
    if (Cromo* cromo = gameObject().GetComponentInParent<Cromo>()) cromo->Bloqueado();
    return true;
}

}  // namespace tiko
