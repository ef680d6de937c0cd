/*
 * Shows a looping hand gesture over the board when no picture has been placed for a while. Update
 * keeps two clocks: _sinAvance runs while the hint is hidden and leads to Empezar, and _tiempo
 * runs while it shows and leads back to Ocultar. Empezar fixes the two ends of the path, and
 * Aplicar places the hand and the copy along it for a given moment of the gesture.
 */
#include "games/shape_puzzle/PistaPuzzle.h"

#include <algorithm>
#include <cmath>

#include "core/MusicManager.h"
#include "games/shape_puzzle/ArrastreForma.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void PistaPuzzle::Start() {
    _pm = PuzzleManager::Instance();
    // The idle clock starts nearly full so that the first hint comes early: 10 - 1.2 = 8.8, which
    // leaves 1.2 seconds to reach the limit of 10.
    _sinAvance = esperaInactividad - esperaInicial;
    Ocultar();
}

void PistaPuzzle::Ocultar() {
    _mostrando = false;
    // Only their drawing goes: the copy stays findable as the board's fixed copy of picture 0.
    if (mano) mano->SetEnabled(false);
    if (copia) copia->SetEnabled(false);
}

void PistaPuzzle::Empezar() {
    // The first picture still to place, from where it lies now to its silhouette.
    _elemento = -1;
    for (int k = 0; k < PuzzleManager::kElementos && _elemento < 0; ++k) {
        const ElementoPuzzle& el = _pm->ElementosPuzzle[static_cast<size_t>(k)];
        const ArrastreForma* forma = _pm->FormaDe(k);
        if (el.Puzzle && el.Elemento && forma && !forma->Colocada()) _elemento = k;
    }
    // With nothing left to place, _mostrando stays false and the hint remains hidden.
    if (_elemento < 0) return;
    const ElementoPuzzle& el = _pm->ElementosPuzzle[static_cast<size_t>(_elemento)];
    _desde = el.Puzzle->transform().position();
    _hasta = el.Elemento->transform().position();
    if (copia) {
        if (const auto* sr = el.Puzzle->GetComponent<rt::SpriteRenderer>()) {
            copia->sprite = sr->sprite;
            copia->color = sr->color;
        }
        copia->transform().SetLocalScale(el.Puzzle->transform().localScale());
        copia->SetEnabled(true);
    }
    if (mano) mano->SetEnabled(true);
    _mostrando = true;
    _tiempo = 0;
    // Poses the hand and the copy at the first step at once, so they are not drawn for a frame
    // where the last hint left them.
    Aplicar(0);
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayWhose();
}

void PistaPuzzle::Aplicar(float t) {
    const Paso p = GestoMano::Evaluar(kGesto.data(), kGesto.size(), t);
    // The path is a straight line: avance 0 is the picture, 1 its target, and 0.5 the midpoint.
    // Each object below keeps its own z, so its depth is unaffected.
    const rt::Vec3 punto = _desde + (_hasta - _desde) * p.avance;
    if (mano) {
        mano->transform().SetPosition({punto.x + puntaDedo.x, punto.y + puntaDedo.y, mano->transform().position().z});
        mano->transform().SetLocalScale({p.escala, p.escala, 1});
        mano->color = mano->color.WithAlpha(p.alfaMano);
    }
    if (copia) {
        copia->transform().SetPosition({punto.x, punto.y, copia->transform().position().z});
        copia->color = copia->color.WithAlpha(p.alfaCopia);
    }
}

void PistaPuzzle::Update() {
    if (!_pm) _pm = PuzzleManager::Instance();
    if (!_pm || !_pm->Jugando() || _pm->Resuelto()) {
        Ocultar();
        return;
    }
    const float dt = time().deltaTime();
    if (_pm->PiezasColocadas != _colocadas) {
        _colocadas = _pm->PiezasColocadas;
        _sinAvance = 0;
    }
    // A child with a picture in hand is busy: the hint makes way.
    if (_pm->FormaArrastrada()) {
        // The idle clock stands still while a picture is held; it is neither advanced nor reset
        // here.
        if (_mostrando) Ocultar();
        return;
    }
    if (!_mostrando) {
        _sinAvance += dt;
        if (_sinAvance >= esperaInactividad) {
            _sinAvance = 0;
            Empezar();
        }
        return;
    }
    _tiempo += dt;
    const float largo = kGesto.back().tiempo;
    // The last step is at 2.9 seconds, so two rounds end at 5.8.
    if (_tiempo >= largo * kRepeticiones) {
        Ocultar();
        _sinAvance = 0;
        return;
    }
    // Folds the running time into one round: 3.4 seconds becomes 0.5 of the second round.
    Aplicar(std::fmod(_tiempo, largo));
}

}  // namespace tiko
