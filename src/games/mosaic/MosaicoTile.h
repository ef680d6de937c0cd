#pragma once
// One piece of the mosaic: a cut of the picture on a face, with a box the size of one cell. It knows its
// own cell and moves itself, a progress from 0 to 1 at a time: it rises into the assembled picture,
// flies to its scatter cell, rests, follows the finger, flies home or back after a drop, and bounces
// when it lands. Positions are local to the board ("MosaicoPuzzle"), whose x-y plane is the board and
// whose negative z points at the camera; pieces lift towards the camera as they fly, so they are drawn
// larger and tilted as they go.
//
// The board keeps which piece holds each cell (MosaicoManager::Ocupante): a piece dropped on its own
// cell sends the piece that holds that cell to the place the dropped one came from, so no two pieces
// ever hold one cell, whatever is flying past.

#include <utility>
#include <vector>

#include "games/mosaic/EstadoTile.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class Animator;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class MusicManager;

class MosaicoTile : public rt::Component {
  public:
    static constexpr float _velocidadColocacion = 1.5f;  // rise, progress per second
    static constexpr float _velocidadRebote = 2.0f;
    static constexpr float _velocidadDescoloque = 1.0f;
    static constexpr float _ascensoDescoloque = 0.25f;  // the share of the scatter spent rising
    static constexpr float _alturaArrastre = -0.25f;    // z of a dragged piece
    static constexpr float _alturaRetorno = -0.11f;     // cruising z of a flight that does not end at home
    static constexpr float _alturaAterrizaje = -1.5f;   // cruising z of a flight home, and every landing's peak
    static constexpr float kEscalaFuera = 0.98f;        // a piece away from home is a little smaller
    static constexpr int kOrdenPosado = 1;
    static constexpr int kOrdenVuelo = 2;
    static constexpr int kOrdenDelante = 3;  // dragged, or flying home

    // ---- set on the piece template
    rt::SpriteRenderer* _cara = nullptr;        // the face: the piece's picture
    rt::SpriteRenderer* _carton = nullptr;      // the card under the face (a picture with clear parts), child of it
    rt::SpriteRenderer* _dorso = nullptr;       // the back, seen as the piece turns over, child of the face
    rt::Animator* _feedbackPositivo = nullptr;  // the flash when it comes home (trigger "Pop")

    // The manager builds the mosaic: `pos` is the cell's centre, `dist` how far below it the piece
    // starts to rise, `ancho` and `alto` the cell's size. The face fills the cell both ways.
    void ColocacionInicial(rt::Vec3 pos, float dist, rt::SpriteRef imagen, float ancho, float alto);
    // Fly to the scatter cell whose centre is `pos`.
    void Descolocar(rt::Vec3 pos);
    // The finger came down on this piece at the world point `pos`; true if the piece may be taken
    // (resting, flying after a drop, or bouncing away from home).
    bool Agarrar(rt::Vec3 pos);
    // The finger moved to the world point `pos`.
    void Arrastrar(rt::Vec3 pos);
    // The finger lifted: home when inside its own cell, else back where it lay (or was flying to).
    void Soltar();
    // Start a flight to a cell centre, which this piece then holds.
    void Volar(rt::Vec3 nuevaPosicion);
    // Inside its own cell: closer than half a cell both ways (z does not count).
    bool ComprobarPosicion(rt::Vec3 posActual) const;
    void IniciarRebote();
    // The drawing order of the piece: moving pieces draw over resting ones. Within the piece its parts
    // keep the order they were given on the template (the card under the face, the flash over it).
    void CambiarSorting(int sortingOrder);
    static constexpr int kPasoOrden = 10;  // orders per step of CambiarSorting, room for the parts

    // ---- what the piece is doing (as the screen shows it)
    EstadoTile Estado() const { return _estado; }
    EstadoTile ProximoEstado() const { return _proximoEstado; }
    // At home, or bouncing there: it cannot be taken again.
    bool EnCasa() const;
    // Resting or bouncing away from home: a child can take it and nothing moves it meanwhile.
    bool Quieto() const;
    rt::Vec3 PosCorrecta() const { return _posCorrecta; }
    rt::Vec3 PosEstatica() const { return _posEstatica; }
    rt::Vec2 MargenCelda() const { return _margenCelda; }
    rt::SpriteRef Imagen() const;

    void Start() override;
    void Update() override;

  private:
    void PasoColocando(float dt);
    void PasoDescolocando(float dt);
    void PasoArrastrando(float dt);
    void PasoVolando(float dt);
    void PasoRebotando(float dt);
    void Aterrizar();
    void EscalaCara(float factor);
    rt::Color ColorCara() const;
    void PintarCara(rt::Color c);

    EstadoTile _estado = EstadoTile::Inicial;
    EstadoTile _proximoEstado = EstadoTile::Inicial;
    float _progresoEfecto = 0;
    rt::Vec3 _posCorrecta{};
    rt::Vec2 _margenCelda{};
    rt::Vec3 _posInicial{};
    rt::Vec3 _posFinal{};
    rt::Vec3 _posEstatica{};
    rt::Vec3 _rotation{};
    rt::Vec2 _escalaNormal{1, 1};  // the face's scale that fills one cell
    float _progresoRebote = 0;
    float _amplitudRebote = 0;
    rt::Vec3 _anguloRebote{};
    rt::Vec3 _picoDescoloque{};
    rt::Vec3 _anguloPicoDescoloque{};
    rt::Vec3 _anguloFinalDescoloque{};
    rt::Vec3 _posicionArrastre{};
    rt::Vec3 _offsetArrastre{};
    rt::Vec3 _posPadre{};
    float _velocidadVuelo = 2.f;
    float _alturaVuelo = 0;
    rt::Color _colorInicial = rt::Color::White();
    rt::Color _colorFinal = rt::Color::White();
    rt::Color _nuestroGris{0.75f, 0.75f, 0.75f, 1};
    MusicManager* _mm = nullptr;
    std::vector<std::pair<rt::SpriteRenderer*, int>> _ordenPartes;  // each part's order on the template
};

}  // namespace tiko
