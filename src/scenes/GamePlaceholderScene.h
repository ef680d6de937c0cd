#pragma once
// Stand-ins for the scenes still to come (the sticker album): Tiko, one translated line saying what will
// be there, and a way back to the menu. Going back
// (the button or the back key) leaves as a finished game does: the stage the game was opened from
// stays current, so the menu opens on the stages again.

#include <string>

#include "core/BotonGenerico.h"

namespace rt {
class Engine;
}

namespace tiko {

class GamePlaceholderScene : public BotonGenerico {
  public:
    static constexpr float kRetrasoSalida = 0.6f;

    bool AbrirEscenarios = true;  // the menu opens on the stages (false: on its main screen, as after the credits)

    // Back to the menu; a second request while leaving does nothing.
    void Volver();
    bool Saliendo() const { return _saliendo; }

    bool ProcesarPulsacion() override;
    void Start() override;
    void Update() override;

  private:
    bool _saliendo = false;
};

// On the album's stand-in: a sticker's game button, as an album card will have. The stand-in marks the
// child as in the album when it opens (the real album does), and the button stores the sticker's picture
// for the game and opens it as a game played from the album (never counted as played).
class AlbumStandInGameButton : public BotonGenerico {
  public:
    std::string escena;  // the picture game to open
    std::string cromo;   // the sticker whose picture the game uses

    bool ProcesarPulsacion() override;
    void Start() override;
};

void BuildColeccionPlaceholder(rt::Engine& engine);

}  // namespace tiko
