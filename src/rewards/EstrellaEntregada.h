#pragma once
// One star flying into the star frame: half a second along a straight line bent a little sideways, then
// it vanishes in a burst of sparkles.

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class EstrellaEntregada : public rt::Component {
  public:
    static constexpr float kVelocidad = 2.f;  // progress per second: a flight of half a second

    rt::ParticleSystem* ParticulasLlegada = nullptr;  // set in the scene

    void Entregar(rt::Vec3 posicionPartida);
    bool Volando() const { return _volando; }
    float Variacion() const { return _variacion; }

    void Start() override;
    void Update() override;

  private:
    rt::GameObject* _marcoEstrellas = nullptr;
    rt::Vec3 _posDestino{}, _posOrigen{};
    float _progreso = 0;
    float _variacion = 0;
    float _rotacion = 0;  // degrees per second
    rt::SpriteRenderer* _sr = nullptr;
    bool _volando = false;
};

}  // namespace tiko
