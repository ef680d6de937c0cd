/*
 * Lays out a stack of sheets and animates one leaf at a time. Start sets the drawing order, opens
 * spread 0 and schedules the first turn; PasarPagina picks the two faces of a leaf, and Update
 * rotates them. _pagina moves as soon as a turn starts, so while _girando is set it names the
 * spread being turned to. Turns left in paginasAPasar are chained from Update, and FinGiro reports
 * once the chain is over.
 */
#include "rewards/Album.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "rewards/ColeccionablesManager.h"
#include "rewards/Cromo.h"

namespace tiko {

// With n = 5, k is 2: sheets 0, 2, 4 get 3000, 2000, 1000 and sheets 1, 3 get 1500, 2500. The
// extra half step keeps left-hand bases apart from right-hand ones.
int Album::BaseHoja(int i, int n) {
    const int k = (n - 1) / 2;
    const int j = i / 2;
    return i % 2 == 0 ? (k + 1 - j) * kBaseOrden : kBaseOrden + kBaseOrden / 2 + kSeparacion * j;
}

void Album::Start() {
    _gm = GameManager::Instance();
    if (!_gm) return;
    if (rt::GameObject* m = engine().Find("ColeccionablesManager")) _manager = m->GetComponent<ColeccionablesManager>();
    Capas();
    // The turns asked for beyond the last spread cannot be made: keep the number within the book.
    const int n = static_cast<int>(_hojas.size());
    // With 5 sheets the book has two turns, 0 to 2 and 2 to 4; the delayed first call makes one,
    // so at most 1 is left to chain.
    const int restantes = std::max(0, (n - 1) / 2 - 1);  // after the first turn, from spread 0
    paginasAPasar = std::clamp(_gm->PaginasAPasar(), 0, restantes);
    AbrirPagina(0);
    Invoke("PasarPagina", kPrimerGiro, [this] { PasarPagina(1); });
}

// Adds to the orders set in the scene, so the parts of a page keep their order among themselves. A
// second call would add the base again.
void Album::Capas() {
    const int n = static_cast<int>(_hojas.size());
    for (int i = 0; i < n; ++i) {
        rt::GameObject* hoja = _hojas[static_cast<size_t>(i)];
        if (!hoja) continue;
        const int base = BaseHoja(i, n);
        for (rt::Renderer* r : hoja->GetComponentsInChildren<rt::Renderer>(true)) {
            r->sortingOrder += base;
            if (auto* t = dynamic_cast<rt::TextMesh*>(r)) t->Rebuild();
        }
        hoja->transform().SetParent(&transform(), false);
        // With every sheet at the album's origin, a rotation about y turns it about the spine.
        hoja->transform().SetLocalPosition({0, 0, 0});
    }
}

void Album::AbrirPagina(int num) {
    const int n = static_cast<int>(_hojas.size());
    // Rounds up to the even right-hand sheet: 1 and 2 both give 2, 3 and 4 both give 4.
    _pagina = 2 * ((std::clamp(num, 0, n) + 1) / 2);
    for (int i = 0; i < n; ++i) {
        rt::GameObject* hoja = _hojas[static_cast<size_t>(i)];
        if (!hoja) continue;
        const bool derecha = i % 2 == 0;
        // Sheets under the open pages stay active too, so the next page already shows when the
        // leaf above it lifts.
        const bool vista = derecha ? i >= _pagina : i < _pagina;
        hoja->SetActive(vista);
        hoja->transform().SetLocalEulerAngles({0, vista ? 0.f : 180.f, 0});
    }
    AjustarColliders();
}

void Album::AjustarColliders() {
    for (int i = 0; i < static_cast<int>(_hojas.size()); ++i) {
        rt::GameObject* hoja = _hojas[static_cast<size_t>(i)];
        if (!hoja) continue;
        // The leaf still turning takes its taps once it lies flat.
        const bool abierta = (i == _pagina || i == _pagina - 1) && !(_girando && hoja == _hojaApareciendo);
        for (rt::Collider2D* c : hoja->GetComponentsInChildren<rt::Collider2D>(true)) c->SetEnabled(abierta);
    }
}

void Album::PasarPagina(int sentido) {
    if (_girando) return;
    const int n = static_cast<int>(_hojas.size());
    bool gira = false;
    if (sentido > 0 && _pagina + 2 < n) {
        _hojaDesapareciendo = _hojas[static_cast<size_t>(_pagina)];
        _hojaApareciendo = _hojas[static_cast<size_t>(_pagina + 1)];
        _pagina += 2;
        // Forward, the new face goes from -180 to 0 while the old one, 180 ahead, goes from 0 to
        // 180. Back, the new face goes from 180 to 0.
        _anguloInicial = -180;
        gira = true;
    } else if (sentido < 0 && _pagina - 2 >= 0) {
        _hojaDesapareciendo = _hojas[static_cast<size_t>(_pagina - 1)];
        _hojaApareciendo = _hojas[static_cast<size_t>(_pagina - 2)];
        _pagina -= 2;
        _anguloInicial = 180;
        gira = true;
    }
    if (gira) {
        _progresoEfecto = 0;
        _anguloObjetivo = 0;
        _angulo = _anguloInicial;
        _girando = true;
        _volteado = false;
        if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("PaginaAlbum");
    }
    // Must follow the change of _pagina and _girando, since both decide which sheets take taps.
    AjustarColliders();
    // Past either end no leaf moves; the book still tells that turning is over, or its arrows would
    // stay hidden and its buttons dead.
    if (!gira) {
        paginasAPasar = 0;
        FinGiro();
    }
}

void Album::Update() {
    if (!_girando) return;
    _progresoEfecto = std::min(1.f, _progresoEfecto + time().deltaTime());
    // At 0.49 a forward turn stands at about -92 degrees, nearly edge-on, so the swap of faces
    // hardly shows.
    if (!_volteado && _progresoEfecto > 0.49f) {
        _volteado = true;
        if (_hojaDesapareciendo) _hojaDesapareciendo->SetActive(false);
        if (_hojaApareciendo) _hojaApareciendo->SetActive(true);
    }
    if (_progresoEfecto > 0.9999f) {
        _progresoEfecto = 1;
        // Cleared before the calls below: AjustarColliders then opens the new page to taps, and
        // PasarPagina would return at once if it were still set.
        _girando = false;
    }
    _angulo = _anguloInicial + (_anguloObjetivo - _anguloInicial) * _progresoEfecto;
    if (_hojaApareciendo) _hojaApareciendo->transform().SetLocalEulerAngles({0, _angulo, 0});
    if (_hojaDesapareciendo) _hojaDesapareciendo->transform().SetLocalEulerAngles({0, _angulo + 180, 0});
    if (_girando) return;
    AjustarColliders();
    if (paginasAPasar > 0) {
        --paginasAPasar;
        PasarPagina(1);
        return;
    }
    FinGiro();
}

void Album::FinGiro() {
    const int n = static_cast<int>(_hojas.size());
    // The stickers won since the last visit pop in as their page lies open, with one pop for them all.
    bool nuevos = false;
    // At spread 0 the left-hand index is -1, hence the range check. The |= calls PaginaAbierta on
    // each sticker; a short-circuiting || would stop at the first new one.
    for (int i : {_pagina - 1, _pagina})
        if (i >= 0 && i < n && _hojas[static_cast<size_t>(i)])
            for (Cromo* c : _hojas[static_cast<size_t>(i)]->GetComponentsInChildren<Cromo>())
                nuevos |= c->PaginaAbierta();
    if (MusicManager* mm = MusicManager::Instance(); mm && nuevos) mm->PlayEfecto("Pop");
    if (_manager) _manager->FinPasarPagina(_pagina == 0, _pagina >= n - 1);
}

}  // namespace tiko
