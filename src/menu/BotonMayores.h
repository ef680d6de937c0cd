#pragma once
// A menu button for grown-ups only: it opens the grown-ups' gate, and only past it sends its entry to
// the menu and shows what it shows (the rating question, say). A button for a link that has no address
// is not shown at all, nor are the objects that go with it (its label).

#include <string>
#include <vector>

#include "core/BotonGenerico.h"

namespace rt {
class GameObject;
}

namespace tiko {

class BotonMayores : public BotonGenerico {
  public:
    // ---- set in the scene
    std::string Entrada;                        // sent to the menu past the gate ("" none)
    std::string Enlace;                         // the link it leads to ("" none)
    std::vector<rt::GameObject*> Acompanantes;  // hidden with the button when the link has no address
    rt::GameObject* Mostrar = nullptr;          // shown past the gate
    rt::GameObject* Ocultar = nullptr;          // hidden past the gate

    bool ProcesarPulsacion() override;
    void Start() override;  // the scene puts it on its layer
};

}  // namespace tiko
