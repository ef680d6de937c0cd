#pragma once
// One bird of the counting game. Fifty are made per game under "PadrePajaros" and reused. An idle bird
// waits off screen on the right; launched, it flies back and forth across the sky in two lanes with a
// wavy path and a bobbing tilt. A child can grab and drag it, flick it up to send it away or down to
// dive towards the nest, or drop it on the nest. A nested bird hops along an arc into its place in the
// nest, two rows of six side by side, drawn a little smaller there so each one can be counted; a bird
// sent away leaves at the top left and becomes idle again.

#include <array>
#include <string>

#include "games/counting/EstadoPajaro.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class ContarManager;

class PajaroContar : public rt::Component {
  public:
    static constexpr float kLimiteToqueCorto = 0.3f;    // a release this soon after the grab is a flick
    static constexpr float kVelocidadAnidacion = 2.5f;  // hop progress per second (0.4 s)
    static constexpr float kXInicio = 12.f;             // where idle birds wait, right of the screen
    static constexpr float kXSalida = -12.f;            // birds flying away are idle again past this
    static constexpr float kXCarril = 5.f;              // the lanes turn round at -5 and +5
    static constexpr int kCarrilNido = 3;               // the lane of a bird diving to the nest
    static constexpr int kOrdenVuelo = 4;               // sorting order of a released bird
    static constexpr int kOrdenAgarrado = 5;            // sorting order of a held bird
    static constexpr int kPorFila = 6;                  // nest places in a row
    static constexpr float kEscalaAnidado = 0.62f;      // a nested bird's size, of its flying size

    // Where nest place `orden` (1 to 12) of a theme's nest is, from the nest's area, and the sorting
    // order a bird sitting there takes (behind the nest's front, the back row behind the front row).
    static rt::Vec3 LugarEnNido(int escenario, int orden);
    static int OrdenEnNido(int orden);

    // Faces the sprite's own way (+1, left) or the mirror of it (-1, right).
    void Girar(float direccion = 1.f);
    // Idle again at the start point; a theme index of 0 or more also sets the look and the size.
    void ColocacionInicial(int escenario = -1);
    // Launches an idle bird of a colour (0 to 3); false when the bird is not idle.
    bool Arrancar(float velocidad = 2.f, int indiceColor = 0);
    // Starts a drag at a world point; false unless the bird is flying.
    bool Agarrar(rt::Vec3 puntoArrastre);
    // Moves a held bird to follow a world point.
    void Arrastrar(rt::Vec3 posArrastre);
    // Ends a drag: the bird goes into the nest it was dropped on, or a quick flick sends it away (up) or
    // diving to the nest (down), or after a slow drag it flies on from where it was left.
    void Soltar();
    // Sends the bird away. Only a bird leaving flight tells the manager (a nested one no longer counts
    // as flying, and one already on its way out has been counted).
    void Escapar(bool desdeNido = false);
    // Starts the hop into nest place `orden` (1 to 12) of the nest at a world point.
    void Anidar(int orden, rt::Vec3 posNido);
    // Offers the bird to the nest when `other` is the nest's area: true when the offer settled the bird
    // (it nests, or its colour was refused); false for anything else and for a full nest.
    bool ComprobarColision(rt::Collider2D& other);

    EstadoPajaro Estado() const { return _estado; }
    int Carril() const { return _carril; }
    int IndiceColor() const { return _indexColor; }
    int Escenario() const { return _escenario; }
    bool Anidando() const { return _anidando; }
    float Velocidad() const { return _velocidad; }
    float AlturaInicial() const { return _alturaInicial; }
    float CabeceoMin() const { return _cabeceoMin; }
    float CabeceoMax() const { return _cabeceoMax; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(rt::Collider2D& other) override;

  private:
    void Volar(float dt);
    void Saltar(float dt);
    void Alejarse(float dt);
    void AplicarPosicion();
    void AplicarRotacion();
    void AplicarOrden(int orden);
    void Escalar(float escala);  // keeps the way it faces
    rt::Vec3 PosicionPadre() const;

    std::array<std::string, 4> _coloresPajaro{"negro", "azul", "rojo", "verde"};
    rt::Animator* _anim = nullptr;
    rt::SpriteRenderer* _sr = nullptr;
    EstadoPajaro _estado = EstadoPajaro::inactivo;
    int _escenario = 0;
    float _multiplicadorVelocidadEntrada = 2.f;
    float _velocidad = 2.f;
    rt::Vec3 _pos{};
    rt::Vec3 _rot{};
    float _alturaInicial = 3.5f;
    int _carril = 0;
    float _amplitud = 0, _frecuencia = 0, _offset = 0;
    float _frecuenciaA = 0, _offsetA = 0, _amplitudA = 0;
    float _cabeceoMin = 4.f, _cabeceoMax = 8.f;
    float _escalaVuelo = 1.f;  // the theme's size in flight
    int _indexColor = -1;
    rt::Vec3 _offsetArrastre{};
    float _anchuraCarril = 2.2f;
    float _tiempoInicioArrastre = 0;
    float _alturaInicioArrastre = 0;
    float _velocidadCambioCarril = 5.f;
    float _progresoEfecto = 0;
    bool _anidando = false;
    rt::Vec3 _destinoAnidado{}, _picoAnidado{}, _origenAnidado{};
    int _ordenAnidado = 0;
    float _anguloInicialAnidado = 0, _anguloFinalAnidado = 0;
    rt::Collider2D* _collider = nullptr;
    ContarManager* _manager = nullptr;
};

}  // namespace tiko
