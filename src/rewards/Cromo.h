#pragma once
// One sticker's place in the album: its child "Cromo" (the sticker, with its game buttons) once the
// child's stars have reached the sticker's number, else its child "CromoVacio" (an empty frame showing
// that number in "CantidadDesbloqueo"). The gift sticker is there from the album's first opening. A
// sticker seen unlocked is saved as won, and when its page first lies open the slot's animator (when it
// has one) plays its trigger "Nuevo". A tap on the empty frame rattles it (trigger "Temblar"), as a
// padlock would.

#include <string>

#include "platform/Component.h"

namespace rt {
class GameObject;
}

namespace tiko {

class GameManager;

class Cromo : public rt::Component {
  public:
    std::string nombre;  // set in the scene: the sticker's name in the sticker table

    bool Desbloqueado() const { return _desbloqueado; }
    // Its page lies open: a sticker won since the last visit pops in, once (true then).
    bool PaginaAbierta();
    // The empty frame was tapped.
    void Bloqueado();

    void Start() override;

  private:
    rt::GameObject* _cromo = nullptr;
    rt::GameObject* _cromoVacio = nullptr;
    GameManager* _gm = nullptr;
    bool _desbloqueado = false;
    bool _nuevo = false;  // won since the last visit, not yet shown
};

}  // namespace tiko
