#include "games/turning_tiles/PistaFichas.h"

#include <algorithm>
#include <cmath>

#include "core/MusicManager.h"
#include "games/turning_tiles/DidacticoManager.h"
#include "games/turning_tiles/TileController.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void PistaFichas::Ocultar() {
    _mostrando = false;
    if (mano) mano->SetEnabled(false);
}

void PistaFichas::Empezar(DidacticoManager& m) {
    // The first tile, in reading order, that does not show its piece of the model.
    _ficha = nullptr;
    for (TileController* t : m.TilesEnJuego())
        if (!_ficha && t->CaraVisible() != 0 && !t->Girando()) _ficha = t;
    if (!_ficha || !mano || !modelo) return;
    _mostrando = true;
    _tiempo = 0;
    mano->SetEnabled(true);
    Aplicar(0);
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayWhose();
}

void PistaFichas::Aplicar(float t) {
    if (!mano || !_ficha || !modelo) return;
    const Paso p = GestoMano::Evaluar(kGesto.data(), kGesto.size(), t);
    const rt::Vec3 desde = modelo->position(), hasta = _ficha->transform().position();
    const rt::Vec3 punto = desde + (hasta - desde) * p.avance;
    mano->transform().SetPosition({punto.x + puntaDedo.x, punto.y + puntaDedo.y, mano->transform().position().z});
    mano->transform().SetLocalScale({p.escala, p.escala, 1});
    mano->color = mano->color.WithAlpha(p.alfaMano);
}

void PistaFichas::Update() {
    DidacticoManager* m = DidacticoManager::Instance();
    if (!m || !m->TableroPreparado() || !m->Jugando()) {
        Ocultar();
        return;
    }
    if (!_visto) {
        _visto = true;
        _sinAvance = esperaInactividad - esperaInicial;
        _correctas = m->PiezasCorrectas();
    }
    const float dt = time().deltaTime();
    if (m->PiezasCorrectas() > _correctas) _sinAvance = 0;
    _correctas = m->PiezasCorrectas();
    // A turning tile means the child is at it: the hint makes way.
    bool girando = false;
    for (TileController* t : m->TilesEnJuego()) girando |= t->Girando();
    if (girando) {
        if (_mostrando) Ocultar();
        return;
    }
    if (!_mostrando) {
        _sinAvance += dt;
        if (_sinAvance >= esperaInactividad) {
            _sinAvance = 0;
            Empezar(*m);
        }
        return;
    }
    _tiempo += dt;
    const float largo = kGesto.back().tiempo;
    if (_tiempo >= largo * kRepeticiones) {
        Ocultar();
        _sinAvance = 0;
        return;
    }
    Aplicar(std::fmod(_tiempo, largo));
}

}  // namespace tiko
