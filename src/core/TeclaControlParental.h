#pragma once
// A key of the grown-ups' gate ("0" to "9", "Borrar", "Cerrar"); it sits on the gate's own layer.

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class TeclaControlParental : public BotonGenerico {
  public:
    std::string Tecla;

    bool ProcesarPulsacion() override;
    void Start() override {}  // the scene puts it on the gate's layer
};

}  // namespace tiko
