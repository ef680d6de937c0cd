#pragma once
// Tiko as a figure in a scene: it walks when told to, stops at the spot marked by an object named
// "ColliderTiko", and sounds the moments its animations mark (a laugh, a fall, eating, a bubble). In the
// menu a figure stands on one stage and only sounds while that stage is the current one; outside the
// menu (the picture games, where Tiko walks in and off again) it always sounds.
//
// Its animator gets the triggers "Pasear" (walk) and "ToParado" (stand).

#include "platform/Component.h"

namespace rt {
class Animator;
class GameObject;
}  // namespace rt

namespace tiko {

class MenuManager;
class MusicManager;

class TikoAnimations : public rt::Component {
  public:
    static constexpr float kVelocidadInicial = 1.4f;  // world units per second; the sign is the direction
    static constexpr float kFactorVuelta = -1.5f;     // turning round walks back half as fast again

    // ---- set in the scene
    bool TikoMovimiento = false;  // walking
    int escenario = 0;            // the stage this figure stands on (menu)

    TikoAnimations();

    // Turns round and walks back: the speed reverses and grows by half, the figure is mirrored.
    void TikoVolver();
    float Velocidad() const { return _velocidad; }

    // ---- animation callbacks
    void TikoRisa();
    void TikoCostalada();
    void TikoComiendo();
    void TikoPompa();
    void TikoEsperando();
    void CaerCoco(int i);
    void PomperoLayer(int ordeninlayer);
    void SoltarPompa();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(rt::Collider2D& other) override;

  private:
    // Sounds belong to the stage on screen: a figure on another stage stays quiet.
    bool Suena() const;

    MusicManager* _mm = nullptr;
    MenuManager* _menuManager = nullptr;
    rt::GameObject* _pompero = nullptr;
    float _velocidad = kVelocidadInicial;
    rt::Animator* _anim = nullptr;
};

}  // namespace tiko
