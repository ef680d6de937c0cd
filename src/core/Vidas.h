#pragma once
// The lives display of the games that have lives: a row of icons, the rightmost remaining one falls
// off at each life lost. At the youngest level the games switch it off, and then nothing can be lost.

#include <vector>

#include "platform/Component.h"

namespace tiko {

class Vida;

class Vidas : public rt::Component {
  public:
    Vidas();
    ~Vidas() override;
    Vidas(const Vidas&) = delete;
    Vidas& operator=(const Vidas&) = delete;

    static Vidas* Instance();

    std::vector<Vida*> _vidas;  // set in the scene, left to right: the last remaining goes first

    // Takes one life and drops its icon; returns the lives left (unchanged when none are left or the
    // display is off).
    int QuitarVida();
    int VidasRestantes() const { return _vidasRestantes; }
    bool SinVidas() const { return _sinVidas; }
    // Off hides every icon and no life can be lost; on shows the icons of the lives left.
    void SetSinVidas(bool valor);

    void Awake() override;

  private:
    int _vidasRestantes = 3;
    bool _sinVidas = false;

    static inline Vidas* _instance = nullptr;
};

}  // namespace tiko
