#pragma once
// The row of identical pictures a counting question shows, in the balloon and clock games: n copies of
// one random picture of the current theme, side by side and centred on the display's origin.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace rt {
class GameObject;
}

namespace tiko {

class GameManager;

class MuestraContar : public rt::Component {
  public:
    static constexpr float kAnchoFila = 7.5f;  // the row's spacing is this over the count

    // ---- set in the scene
    rt::Template imagen;       // one picture (a sprite renderer on its root)
    int _maximoElementos = 9;  // pictures made
    // The pictures are drawn as large as their spacing allows, up to this width (world units), so a
    // few of them fill the row as well as many.
    float anchoMaximo = 1.3f;

    int NumeroElementos() const { return numElementos; }
    // Shows n pictures of one theme picture drawn now. Above the pictures made, only those are shown,
    // spaced for n; 0 or less shows none.
    void SetNumeroElementos(int n);

    float Espacio() const { return _espacio; }
    const std::vector<rt::GameObject*>& Elementos() const { return elementos; }

    void Start() override;

  private:
    void Crear();

    int numElementos = 0;
    std::vector<rt::GameObject*> elementos;
    GameManager* _gm = nullptr;
    float _espacio = 0.9f;
};

}  // namespace tiko
