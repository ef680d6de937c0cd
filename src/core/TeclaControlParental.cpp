#include "core/TeclaControlParental.h"

#include "core/ControlParental.h"

namespace tiko {

bool TeclaControlParental::ProcesarPulsacion() {
    ControlParental* control = ControlParental::Instance();
    if (!control || !control->Abierta()) return false;
    control->Pulsar(Tecla);
    return true;
}

}  // namespace tiko
