#include "games/turning_tiles/JugadorAutomaticoRompecabezas.h"

#include <string>

#include "core/SelectorPiezas.h"
#include "games/turning_tiles/DidacticoManager.h"
#include "games/turning_tiles/TileController.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

bool JugadorAutomaticoRompecabezas::Tocar(rt::GameObject* objeto) {
    rt::Camera* cam = engine().mainCamera();
    if (!objeto || !objeto->activeInHierarchy() || !cam) return false;
    rt::Vec3 centro = objeto->transform().position();
    if (auto* caja = objeto->GetComponent<rt::BoxCollider>()) centro = caja->bounds().Center();
    const rt::Vec3 p = cam->WorldToScreenPoint(centro);
    engine().gestures().Tap({p.x, p.y});
    return true;
}

void JugadorAutomaticoRompecabezas::Update() {
    DidacticoManager* m = DidacticoManager::Instance();
    if (!m || m->EstadoPausa()) return;
    rt::Gestures& gestos = engine().gestures();
    if (!gestos.idle()) {
        _espera = pausa;
        return;
    }
    if (time().timeSinceLevelLoad() < esperaInicial) return;
    if (_espera > 0) {
        _espera -= time().deltaTime();
        return;
    }

    // The selector: the number it shows, stepped towards the board wanted, then play.
    if (!m->TableroElegido()) {
        rt::GameObject* panel = engine().Find("SelectorPiezas");
        auto* selector = panel ? panel->GetComponent<SelectorPiezas>() : nullptr;
        if (!selector || !selector->_textoNumeroPiezas) return;
        const int mostrado = std::stoi("0" + selector->_textoNumeroPiezas->text());
        if (piezasDeseadas > 0 && mostrado != piezasDeseadas) {
            Tocar(engine().Find(mostrado < piezasDeseadas ? SelectorPiezas::kBotonSubir : SelectorPiezas::kBotonBajar));
            return;
        }
        Tocar(engine().Find(SelectorPiezas::kBotonPlay));
        return;
    }
    if (!m->Jugando()) return;
    for (TileController* t : m->TilesEnJuego()) {
        if (t->Girando()) return;  // watch the turn end before the next tap
        if (t->CaraVisible() != 0) {
            Tocar(&t->gameObject());
            return;
        }
    }
}

}  // namespace tiko
