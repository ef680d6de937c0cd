/*
 * Walks a figure sideways while its walking flag is set, and turns named animation events into
 * sounds and sprite changes. The constructor publishes the event names, and Start looks up the
 * managers, the animator and the second object that the layer event acts on. Update, the trigger
 * callback and TikoVolver share the walking flag and the signed speed. Managers, animator and
 * second object may be null, and their users test for that.
 */
#include "menu/TikoAnimations.h"

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "menu/MenuManager.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

// Clip events reach these operations by name, so a name has to stay the same here and in the
// clips.
TikoAnimations::TikoAnimations() {
    Expose("TikoRisa", [this] { TikoRisa(); });
    Expose("TikoCostalada", [this] { TikoCostalada(); });
    Expose("TikoComiendo", [this] { TikoComiendo(); });
    Expose("TikoPompa", [this] { TikoPompa(); });
    Expose("TikoEsperando", [this] { TikoEsperando(); });
    Expose("CaerCoco", [this](const rt::EventArg& a) { CaerCoco(static_cast<int>(a.number)); });
    Expose("PomperoLayer", [this](const rt::EventArg& a) { PomperoLayer(static_cast<int>(a.number)); });
    Expose("SoltarPompa", [this] { SoltarPompa(); });
}

void TikoAnimations::Start() {
    // Without a game manager both pointers stay null, which silences the figure, since each sound
    // needs _mm.
    if (GameManager::Instance()) {
        _menuManager = MenuManager::Instance();
        _mm = MusicManager::Instance();
    }
    _pompero = engine().Find("TikoPompero");
    _anim = gameObject().GetComponent<rt::Animator>();
}

void TikoAnimations::Update() {
    if (!TikoMovimiento) return;
    rt::Vec3 p = transform().position();
    p.x += _velocidad * time().deltaTime();
    transform().SetPosition(p);
}

void TikoAnimations::OnTriggerEnter2D(rt::Collider2D& other) {
    if (other.gameObject().name() != "ColliderTiko") return;
    TikoMovimiento = false;
    if (_anim) _anim->SetTrigger("ToParado");
}

// The speed compounds from call to call: 1.4 becomes -2.1, and a second turn makes it 3.15.
void TikoAnimations::TikoVolver() {
    TikoMovimiento = true;
    _velocidad *= kFactorVuelta;
    rt::Vec3 escala = transform().localScale();
    escala.x = -escala.x;
    transform().SetLocalScale(escala);
    if (_anim) _anim->SetTrigger("Pasear");
}

// With no menu manager the stage is not compared, so a figure outside the menu sounds freely.
bool TikoAnimations::Suena() const {
    return _mm && (!_menuManager || _menuManager->Escenario() == escenario);
}

void TikoAnimations::TikoRisa() {
    if (Suena()) _mm->PlayRisaTiko();
}

void TikoAnimations::TikoCostalada() {
    if (Suena()) _mm->PlayCostalada();
}

void TikoAnimations::TikoComiendo() {
    if (Suena()) _mm->PlayComiendo();
}

void TikoAnimations::TikoPompa() {
    if (Suena()) _mm->PlayPompa();
}

// Compares with stage -1 instead of the figure's own stage, so it cannot go through Suena.
void TikoAnimations::TikoEsperando() {
    if (_mm && (!_menuManager || _menuManager->Escenario() == -1)) _mm->PlayTikoEsperando();
}

void TikoAnimations::CaerCoco(int) {}

void TikoAnimations::PomperoLayer(int ordeninlayer) {
    if (!_pompero) return;
    if (auto* sr = _pompero->GetComponent<rt::SpriteRenderer>()) sr->sortingOrder = ordeninlayer;
}

void TikoAnimations::SoltarPompa() {
    rt::Log("Se está intentando soltar una pompa, antes lo hacía stage2manager");
}

}  // namespace tiko
