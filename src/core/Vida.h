#pragma once
// One life icon of the lives display. When a life is lost it falls off the screen: thrown to the left
// with a spin, pulled down by gravity, and hidden two seconds later.

#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class Vida : public rt::Component {
  public:
    static constexpr float kGravedad = 30.f;    // world units per second squared
    static constexpr float kTiempoCaida = 2.f;  // seconds until the icon is hidden

    float _velocidadHorizontal = -1.f;
    float _velocidadVertical = 5.f;
    float _velocidadAngular = 180.f;  // degrees per second

    // Starts the fall from where the icon is now, with a throw drawn at random.
    void Caer();
    bool Cayendo() const { return _cayendo; }

    void Update() override;

  private:
    float _tiempoCayendo = 0;
    bool _cayendo = false;
    rt::Vec3 _pos{};
    rt::Vec3 _angles{};
};

}  // namespace tiko
