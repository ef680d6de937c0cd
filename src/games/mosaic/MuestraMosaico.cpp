/*
 * Lays out the sample picture every frame from three animated values. LateUpdate blends place and
 * size between the two anchors, fits picture, mat and edge to that size, then spreads the cut
 * lines over the picture for the selector's current option. Nothing is accumulated between frames
 * except _divisiones, which keeps its last value when there is no selector.
 */
#include "games/mosaic/MuestraMosaico.h"

#include <algorithm>

#include "core/SelectorPiezas.h"
#include "games/mosaic/MosaicoManager.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace tiko {

namespace {
constexpr float kGrosorCorte = 0.05f;  // world units
// Added to the whole width and height, so half shows on each side: 0.11 of mat, and 0.16 out to
// the edge's rim.
constexpr float kMargenMarco = 0.22f;
constexpr float kMargenBorde = 0.32f;
}  // namespace

MuestraMosaico::MuestraMosaico() {
    ExposeFloat("Aparicion", &Aparicion);
    ExposeFloat("Esquina", &Esquina);
    ExposeFloat("Cortes", &Cortes);
}

void MuestraMosaico::Start() {
    _selector = engine().FindObjectOfType<SelectorPiezas>(true);
}

void MuestraMosaico::LateUpdate() {
    if (!_imagen || !_lugarEleccion || !_lugarJuego) return;
    const float e = rt::SmoothStep01(Esquina);
    const rt::Vec3 lugar = rt::Vec3::Lerp(_lugarEleccion->position(), _lugarJuego->position(), e);
    // With the default sizes e = 0.5 gives a side of 3. Aparicion may pass 1, so an overshoot
    // enlarges the picture while the margins stay capped.
    const float lado = (tamanoEleccion + (tamanoJuego - tamanoEleccion) * e) * std::max(Aparicion, 0.f);
    transform().SetPosition(lugar);

    const rt::Vec2 tam = _imagen->sprite ? _imagen->sprite->worldSize() : rt::Vec2{1, 1};
    // The longer side becomes lado: an 8 by 4 picture at side 3 is scaled by 0.375 and shows as 3
    // by 1.5. The small floor avoids dividing by zero.
    const float escala = lado / std::max({tam.x, tam.y, 1e-3f});
    const rt::Vec2 visto{tam.x * escala, tam.y * escala};
    _imagen->transform().SetLocalScale({escala, escala, 1});
    // Shrinking the margins with the picture lets mat and edge vanish with it at 0.
    const float margen = std::clamp(Aparicion, 0.f, 1.f);
    if (_marco) _marco->SetLocalScale({visto.x + kMargenMarco * margen, visto.y + kMargenMarco * margen, 1});
    if (_borde) _borde->SetLocalScale({visto.x + kMargenBorde * margen, visto.y + kMargenBorde * margen, 1});

    if (_selector) {
        const int indice = std::clamp(_selector->Indice(), 0, static_cast<int>(MosaicoManager::kDimPuzle.size()) - 1);
        _divisiones = MosaicoManager::kDimPuzle[static_cast<size_t>(indice)][0];
    }
    // The cuts between the columns, then between the rows.
    for (size_t i = 0; i < _cortes.size(); ++i) {
        rt::SpriteRenderer* corte = _cortes[i];
        if (!corte) continue;
        const bool vertical = i < static_cast<size_t>(kMaximoCortes);
        // Cuts count from 1 in each direction: index 7 is the second horizontal line. A grid of n
        // needs n - 1 cuts, so the others are switched off.
        const int k = static_cast<int>(vertical ? i : i - kMaximoCortes) + 1;
        const bool usado = k < _divisiones && Cortes > 0.01f && lado > 0.01f;
        corte->SetEnabled(usado);
        if (!usado) continue;
        // Measured from the centre: the first cut of four divisions lies at -0.25 of the width.
        // Rows negate it to count from the top.
        const float t = static_cast<float>(k) / static_cast<float>(_divisiones) - 0.5f;
        rt::Transform& tr = corte->transform();
        tr.SetLocalPosition(vertical ? rt::Vec3{t * visto.x, 0, 0} : rt::Vec3{0, -t * visto.y, 0});
        tr.SetLocalScale(vertical ? rt::Vec3{kGrosorCorte, visto.y, 1} : rt::Vec3{visto.x, kGrosorCorte, 1});
        corte->color.a = std::min(Cortes, 1.f) * 0.8f;
    }
}

}  // namespace tiko
