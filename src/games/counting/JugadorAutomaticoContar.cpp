#include "games/counting/JugadorAutomaticoContar.h"

#include <cctype>
#include <cmath>

#include "core/Capas.h"
#include "games/counting/AparicionNidos.h"
#include "games/counting/ContarManager.h"
#include "games/counting/PajaroContar.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Physics2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

namespace {

// Only birds well inside the view are worth reaching for.
constexpr float kMargenX = 6.3f;
constexpr float kAlturaMin = -0.6f;
constexpr float kAlturaMax = 4.0f;

}  // namespace

int JugadorAutomaticoContar::Resolver(const std::string& operacion) {
    int total = 0, numero = 0, signo = 1;
    bool hayNumero = false, enNumero = false;
    for (char ch : operacion) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            numero = numero * 10 + (ch - '0');
            enNumero = hayNumero = true;
            continue;
        }
        if (enNumero) total += signo * numero;
        numero = 0;
        enNumero = false;
        if (ch == '+') signo = 1;
        if (ch == '-') signo = -1;
    }
    if (enNumero) total += signo * numero;
    return hayNumero ? total : -1;
}

bool JugadorAutomaticoContar::Tocar(rt::GameObject* objeto) {
    rt::Camera* cam = engine().mainCamera();
    if (!objeto || !objeto->activeInHierarchy() || !cam) return false;
    rt::Vec3 centro = objeto->transform().position();
    if (auto* c = objeto->GetComponent<rt::Collider2D>()) centro = c->bounds().Center();
    const rt::Vec3 p = cam->WorldToScreenPoint(centro);
    engine().gestures().Tap({p.x, p.y});
    return true;
}

int JugadorAutomaticoContar::ColorVisto(const ContarManager& m) const {
    // The colour a child reads off the nest: its sample.
    const Nidos& n = m.NidosActuales();
    if (n._nido._muestraColor)
        for (size_t i = 0; i < n.VariantesColor.size(); ++i)
            if (n.VariantesColor[i] == n._nido._muestraColor->sprite) return static_cast<int>(i);
    return -1;
}

PajaroContar* JugadorAutomaticoContar::ElegirPajaro(const ContarManager& m, int color) const {
    PajaroContar* mejor = nullptr;
    float mejorDistancia = 0;
    for (PajaroContar* p : m.Pajaros()) {
        if (!p || p->Estado() != EstadoPajaro::volando || p->IndiceColor() != color) continue;
        const rt::Vec3 pos = p->transform().position();
        if (std::fabs(pos.x) > kMargenX || pos.y < kAlturaMin || pos.y > kAlturaMax) continue;
        // A finger put down on the pause button would press it instead.
        if (physics2D().OverlapPoint(pos.xy(), Capas::MascaraBotones)) continue;
        // The one nearest the middle of the sky is the easiest to catch.
        const float d = std::fabs(pos.x) + std::fabs(pos.y - 2.f);
        if (!mejor || d < mejorDistancia) {
            mejor = p;
            mejorDistancia = d;
        }
    }
    return mejor;
}

void JugadorAutomaticoContar::Update() {
    ContarManager* m = ContarManager::Instance();
    rt::Camera* cam = engine().mainCamera();
    if (!m || !cam || m->EstadoPausa()) return;
    rt::Gestures& gestos = engine().gestures();
    if (!gestos.idle()) {
        _espera = pausa;
        return;
    }
    if (_espera > 0) {
        _espera -= time().deltaTime();
        return;
    }

    if (rt::GameObject* saltar = engine().Find("SaltarTutorial")) {
        if (time().timeSinceLevelLoad() > esperaTutorial) Tocar(saltar);
        return;
    }
    if (!m->Jugando() || !m->_aparicionNidos || m->_aparicionNidos->Moviendo()) return;

    const Nido& nido = m->NidosActuales()._nido;
    if (!nido._textoOperacion || !nido._textoCantidad) return;
    const int objetivo = Resolver(nido._textoOperacion->text());
    const int cuenta = Resolver(nido._textoCantidad->text());
    if (objetivo < 0 || cuenta < 0) return;

    if (cuenta == objetivo) {
        if (nido._botonComprobar) Tocar(&nido._botonComprobar->gameObject());
        return;
    }
    if (cuenta > objetivo) {
        if (rt::Transform* soltar = m->NidosActuales()._objetoPadre->transform().Find("BotonSoltar"))
            Tocar(&soltar->gameObject());
        return;
    }
    PajaroContar* pajaro = ElegirPajaro(*m, ColorVisto(*m));
    rt::Collider2D* area = m->GetColliderNido();
    if (!pajaro || !area) return;
    const rt::Vec3 desde = cam->WorldToScreenPoint(pajaro->transform().position());
    const rt::Vec3 hasta = cam->WorldToScreenPoint(area->bounds().Center());
    gestos.Drag({desde.x, desde.y}, {hasta.x, hasta.y}, duracionArrastre);
}

}  // namespace tiko
