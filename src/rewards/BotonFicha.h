#pragma once
// Every button of the sticker album: the page arrows, a sticker's game buttons, the way back and the
// grown-ups' corner. A press hands the sticker's picture to the picture games when the button has one,
// marks the game to come as played from the album (it never counts as a menu game played) and sends the
// button's word to the album's manager. An arrow fades in and out as it is shown and hidden, and takes
// taps only while shown.

#include <string>

#include "core/BotonGenerico.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class SpriteRenderer;
}

namespace tiko {

class ColeccionablesManager;

class BotonFicha : public BotonGenerico {
  public:
    static constexpr float kVelocidadFundido = 7.f;  // alpha per second

    // ---- set in the scene
    std::string Entrada;        // the word sent to the album's manager
    rt::SpriteRef _spriteTema;  // the sticker's picture, for the picture games (optional)
    bool _visible = true;       // shown when the album opens

    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    float Alpha() const { return _alpha; }

    bool ProcesarPulsacion() override;
    void Start() override;
    void Update() override;

  private:
    void Pintar();

    ColeccionablesManager* _coleccionablesManager = nullptr;
    float _alpha = 1, _alphaObjetivo = 1;
    bool _efecto = false;
    rt::SpriteRenderer* _sr = nullptr;
    rt::Color _color = rt::Color::White();
};

}  // namespace tiko
