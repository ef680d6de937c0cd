#pragma once
// The credits: who made the game and what it is built with. The way back (the back key, or the home
// button, BotonCreditos) plays the credits' exit and loads the menu 1.5 s later; the menu opens on its
// main screen, where the settings that led here are.

#include <string>

#include "platform/Component.h"

namespace rt {
class Animator;
}

namespace tiko {

class CreditosManager : public rt::Component {
  public:
    static constexpr float kRetrasoSalida = 1.5f;

    CreditosManager() = default;
    ~CreditosManager() override;
    CreditosManager(const CreditosManager&) = delete;
    CreditosManager& operator=(const CreditosManager&) = delete;

    static CreditosManager* Instance() { return _instance; }

    void VolverAlMenu();
    void CargarEscena();
    bool Saliendo() const { return _saliendo; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::string _escena;
    rt::Animator* _animator = nullptr;
    bool _saliendo = false;

    static inline CreditosManager* _instance = nullptr;
};

}  // namespace tiko
