#include "games/mosaic/JugadorAutomaticoMosaico.h"

#include "core/SelectorPiezas.h"
#include "games/mosaic/MosaicoManager.h"
#include "games/mosaic/MosaicoTile.h"
#include "games/mosaic/PistaMosaico.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Time.h"

namespace tiko {

MosaicoTile* JugadorAutomaticoMosaico::ElegirPieza(const MosaicoManager& m) {
    MosaicoTile* elegida = nullptr;
    for (MosaicoTile* t : m.Tiles()) {
        if (!t || t->EnCasa()) continue;
        // Something still flies or bounces: wait until the board is still.
        if (t->Estado() != EstadoTile::Posado) return nullptr;
        if (!elegida) elegida = t;
    }
    return elegida;
}

bool JugadorAutomaticoMosaico::Tocar(rt::GameObject* objeto) {
    rt::Camera* cam = engine().mainCamera();
    if (!objeto || !objeto->activeInHierarchy() || !cam) return false;
    const rt::Vec3 p = cam->WorldToScreenPoint(objeto->transform().position());
    engine().gestures().Tap({p.x, p.y});
    return true;
}

void JugadorAutomaticoMosaico::Update() {
    MosaicoManager* m = MosaicoManager::Instance();
    rt::Camera* cam = engine().mainCamera();
    if (!m || !cam || m->EstadoPausa()) return;
    rt::Gestures& gestos = engine().gestures();
    const float dt = engine().time().deltaTime();
    if (!gestos.idle()) {
        _espera = pausa;
        return;
    }
    if (_espera > 0) {
        _espera -= dt;
        return;
    }

    if (rt::GameObject* saltar = engine().Find("SaltarTutorial")) {
        if (engine().time().timeSinceLevelLoad() > esperaTutorial) Tocar(saltar);
        return;
    }
    if (auto* selector = engine().FindObjectOfType<SelectorPiezas>()) {
        if (selector->Elegido()) return;
        // A session may be stepping the count: play only once it has been left alone a moment, and the
        // panel has come all the way in.
        if (selector->Indice() != _indiceVisto) {
            _indiceVisto = selector->Indice();
            _quietoSelector = 0;
        }
        _quietoSelector += dt;
        if (_quietoSelector >= esperaSelector && selector->transform().localScale().x > 0.99f)
            Tocar(engine().Find(SelectorPiezas::kBotonPlay));
        return;
    }
    if (!m->Jugando() || !m->Descolocado() || !m->Tablero()) return;
    // The hand shows how this round is played: watch it to the end, as a child would.
    if (auto* pista = engine().FindObjectOfType<PistaMosaico>(); pista && pista->Mostrando()) return;
    MosaicoTile* pieza = ElegirPieza(*m);
    if (!pieza) return;
    const rt::Vec3 casa = m->Tablero()->localToWorld().MultiplyPoint(pieza->PosCorrecta());
    const rt::Vec3 desde = cam->WorldToScreenPoint(pieza->transform().position());
    const rt::Vec3 hasta = cam->WorldToScreenPoint(casa);
    gestos.Drag({desde.x, desde.y}, {hasta.x, hasta.y}, duracionArrastre);
}

}  // namespace tiko
