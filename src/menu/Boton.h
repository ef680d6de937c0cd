#pragma once
// A game button on a stage. Games open one after the other in their activation order: a button works
// once the game before it has been finished; the first open game not yet played pulses ("Elegido") and
// is the one the arrows point to. A tap on a locked game shows the way to the next game instead.

#include <string>

#include "core/BotonGenerico.h"

namespace rt {
class Animator;
class GameObject;
}  // namespace rt

namespace tiko {

class MenuManager;

class Boton : public BotonGenerico {
  public:
    std::string Entrada;                // "Minijuego1" ... "Minijuego6": the game's entry for the menu
    int Escenario = 0;                  // the stage it stands on
    int Tematica = 0;                   // theme handed to the game: 0 animals, 1 transport, 2 fruit
    int activationOrder = 0;            // 0 to 14 along the stages; stage s holds 3s, 3s + 1 and 3s + 2
    rt::GameObject* candado = nullptr;  // the padlock shown while the game is locked

    bool Activado() const { return activado; }

    bool ProcesarPulsacion() override;
    // Decides once per menu load whether the game is open (the scene puts the button on the buttons' layer).
    void Start() override;

  private:
    MenuManager* _menuManager = nullptr;
    bool activado = false;
    rt::Animator* _anim = nullptr;
};

}  // namespace tiko
