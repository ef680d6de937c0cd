#pragma once
// Any animated element of the menu that answers a tap: the tap plays its animation (a trigger or a state
// of its animator, by name) and lets the tap go on to whatever lies under it. Each element also keeps
// the hidden tap rhythm (RitmoOculto): its fourth group adds stars to the running game, its fifth closes
// the game.

#include <string>

#include "core/BotonGenerico.h"
#include "menu/RitmoOculto.h"

namespace rt {
class Animator;
}

namespace tiko {

class BotonAnimacion : public BotonGenerico {
  public:
    enum class TipoElementoAnimacion { clip, trigger };

    // ---- set in the scene
    TipoElementoAnimacion tipoElementoAnimacion = TipoElementoAnimacion::trigger;
    std::string nombreElementoAnimacion;

    BotonAnimacion();

    bool ProcesarPulsacion() override;
    void Awake() override;

    const RitmoOculto& Ritmo() const { return _ritmo; }

  private:
    void PasoRitmo();

    rt::Animator* _anim = nullptr;
    RitmoOculto _ritmo;
};

}  // namespace tiko
