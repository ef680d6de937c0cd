#pragma once
// One tile of the turning-tiles game: a four-sided prism whose every side shows the same piece of a
// different picture; side 0 shows the piece of the model. A tap turns it a quarter turn in a second;
// when it comes back to side 0 it tells the manager and sparkles. It starts turned away from side 0
// (a quarter, a half or three quarters round) and stops reacting once the game is won.

#include <array>

#include "games/turning_tiles/TiposPieza.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace rt

namespace tiko {

class DidacticoManager;

class TileController : public rt::Component {
  public:
    static constexpr int kCaras = 4;
    static constexpr float kAmplitudBote = 0.25f;  // the central tile's bob
    static constexpr float kAcercamiento = 2.f;    // how far the central tile comes towards the viewer
    static constexpr int kElevacion = 20;          // sorting orders a turning tile rises over its neighbours

    // ---- set in the scene
    rt::Transform* Pieza = nullptr;  // the turning body
    float VelocidadGiro = 90.f;      // degrees per second
    float Desplazamiento = 0.5f;     // largest lift or shift while turning
    TiposPieza TipoPieza = TiposPieza::vertical;
    int PiezasPuzzle = 2;                                // the piece count of the board this tile belongs to
    int PosicionPieza = 0;                               // the piece it shows, row by row from the top left
    std::array<rt::SpriteRenderer*, kCaras> Opciones{};  // the four sides, side 0 first

    // Fills the four sides with this tile's piece of the four pictures.
    void RellenaCaras();
    // A tap on the tile: a quarter turn, unless the game is paused or over, the tile is not on the
    // board in play, or it is turning already.
    void ProcesarPulsacion();

    float AnguloActual() const { return _anguloActual; }
    bool Girando() const { return _girando; }
    bool Resuelto() const { return _resuelto; }
    // The side shown when the tile is at rest (0 to 3).
    int CaraVisible() const;
    // Where the body sits and how it is turned at an angle (degrees, any number of turns).
    static rt::Vec3 PosicionCuerpo(TiposPieza tipo, float angulo, float desplazamiento);
    static rt::Vec3 GiroCuerpo(TiposPieza tipo, float angulo);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void AplicarGiro();
    // A turning tile lifts or shifts over its neighbours: it is drawn above them meanwhile.
    void Elevar(int ordenes);
    DidacticoManager* Manager();

    bool _girando = false;
    float _anguloObjetivo = 0;
    float _anguloActual = 0;
    bool _resuelto = false;
    DidacticoManager* _didacticoManager = nullptr;
    rt::ParticleSystem* _fxAcierto = nullptr;
    bool _anguloSorteado = false;
};

}  // namespace tiko
