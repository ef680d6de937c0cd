/*
 * Builds a fixed pool of pictures once, then only shows, hides, spaces and scales them for each
 * count. SetNumeroElementos fetches what Start would have set up, so either may run first.
 */
#include "games/balloons/MuestraContar.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace tiko {

void MuestraContar::Start() {
    _gm = GameManager::Instance();
    Crear();
}

void MuestraContar::Crear() {
    // A count may be asked for before the display's first frame: the pictures are made then.
    if (!elementos.empty() || !imagen) return;
    // Made hidden, so nothing shows until a count is set.
    for (int i = 0; i < _maximoElementos; ++i) {
        rt::GameObject& o = engine().Instantiate(imagen, &transform());
        o.transform().SetLocalEulerAngles({0, 0, 0});
        if (auto* sr = o.GetComponent<rt::SpriteRenderer>()) sr->SetEnabled(false);
        elementos.push_back(&o);
    }
}

void MuestraContar::SetNumeroElementos(int n) {
    Crear();
    if (!_gm) _gm = GameManager::Instance();
    numElementos = n;
    rt::SpriteRef dibujo;
    if (_gm) dibujo = _gm->ElementoAlAzar(_gm->Tematica()).ImagenContar;
    // No pictures leave the spacing as it was: there is nothing to divide.
    if (n > 0) _espacio = kAnchoFila / static_cast<float>(n);
    // The middle index, so the row is balanced about 0: three pictures have spacing 2.5 and stand
    // at -2.5, 0 and 2.5.
    const float centro = static_cast<float>(n - 1) * 0.5f;
    // Leaves a tenth of the spacing free: nine pictures are 0.75 wide, three stop at 1.3.
    const float ancho = std::min(anchoMaximo, _espacio * 0.9f);
    for (size_t i = 0; i < elementos.size(); ++i) {
        auto* sr = elementos[i]->GetComponent<rt::SpriteRenderer>();
        const bool visible = static_cast<int>(i) < n;
        if (sr) {
            if (dibujo) sr->sprite = dibujo;
            sr->SetEnabled(visible);
        }
        if (!visible) continue;
        rt::Transform& t = elementos[i]->transform();
        t.SetLocalPosition({(static_cast<float>(i) - centro) * _espacio, 0, 0});
        if (sr && sr->sprite) {
            // The floor avoids dividing by a zero width.
            const float s = ancho / std::max(sr->sprite->worldSize().x, 0.01f);
            t.SetLocalScale({s, s, 1});
        }
    }
}

}  // namespace tiko
