#pragma once
// A picture of the shape puzzle that the child drags. It follows the finger from where it was taken,
// waits where it was let go and, two seconds after the finger has lifted, drifts back to its start
// place. Snapped onto its silhouette it celebrates (it swells to twice its size and back) and stays.
// A held picture never drifts: it waits until the finger lets it go.

#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class PuzzleManager;

class ArrastreForma : public rt::Component {
  public:
    static constexpr float tiempoReposo = 2.f;           // seconds left alone before drifting home
    static constexpr float kVelocidadVuelta = 20.f;      // world units per second on the way home
    static constexpr float kVelocidadCelebracion = 6.f;  // progress per second (0 to 2 in 1/3 s)
    static constexpr float kDistanciaLlegada = 0.01f;    // close enough to home to stop

    // Takes the picture at a world point (x and y) and brings it to the front.
    void Agarrar(rt::Vec3 posicion);
    // Moves the held picture after the finger; interrupts a drift home.
    void Arrastrar(rt::Vec3 posicion);
    // The finger lets go: the rest time before the drift home counts from now.
    void Soltar();
    // Its current place becomes its start place.
    void ActualizaPosicionInicial();
    // Snapped onto its silhouette: the celebration plays, and it is placed for good.
    void Celebrar();
    bool GetVolviendo() const { return volviendo; }

    bool Celebrando() const { return celebrando; }
    bool Colocada() const { return colocada; }
    bool Agarrada() const { return _agarrada; }
    rt::Vec3 PosInicial() const { return posInicial; }

    void Start() override;
    void Update() override;

  private:
    rt::Vec3 offset{};
    bool celebrando = false;
    float progresoCelebracion = 0;
    rt::Vec3 escalaInicial{1, 1, 1};
    bool volviendo = false;
    bool moviendo = false;
    bool colocada = false;
    rt::Vec3 posInicial{};
    float ultimoMovimiento = 0;
    bool _agarrada = false;
    PuzzleManager* _pm = nullptr;
};

}  // namespace tiko
