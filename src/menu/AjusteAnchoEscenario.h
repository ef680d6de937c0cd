#pragma once
// Stretches a stage's background sideways so that it spans exactly one stage of the row (one screen width
// and the gap to the next stage) on any screen shape. The backgrounds are drawn for a 16-unit view and a
// 4-unit gap; neighbouring backgrounds then meet edge to edge and never reach into each other's view.

#include <optional>

#include "menu/ColocacionPantalla.h"

namespace tiko {

class AjusteAnchoEscenario : public ColocacionPantalla {
  public:
    static constexpr float kAnchoDibujado = 20.f;  // the view the art is drawn for plus the gap

  protected:
    void Colocar() override;

  private:
    std::optional<float> _escalaDibujada;  // the x scale it was drawn at, read at the first placing
};

}  // namespace tiko
