/*
 * Finds the balloon that answers the question on screen and taps it through the gesture layer.
 * Each frame Update passes its gates in order: game running, gestures idle, pause elapsed,
 * tutorial gone, exercise open. Only then does it call Elegir, which works out what is asked and
 * uses EnAlcance to drop the balloons that cannot be tapped yet. Resolver reads both the question
 * and the balloons' texts, so the two are compared as numbers.
 */
#include "games/balloons/JugadorAutomaticoGlobos.h"

#include <cctype>
#include <cmath>

#include "core/Capas.h"
#include "games/balloons/JuegoRespuestas.h"
#include "games/balloons/MuestraContar.h"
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

constexpr float kMargen = 0.9f;      // from the screen's sides
constexpr float kAlturaMin = -3.3f;  // a balloon this high is well in view
constexpr float kAlturaMax = 1.8f;   // and still below the question

// Within 0.02 per channel counts as equal, which absorbs rounding; alpha is not compared.
bool MismoColor(rt::Color a, rt::Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

}  // namespace

// A number is applied with the sign standing before it, once its last digit has passed. "2+4-3"
// goes 0+2, 2+4, 6-3 and gives 3; there is no precedence, so "2+4x3" gives 18.
int JugadorAutomaticoGlobos::Resolver(const std::string& operacion) {
    int total = 0, numero = 0;
    char signo = '+';
    bool hayNumero = false, enNumero = false;
    auto aplicar = [&] {
        switch (signo) {
            case '+':
                total += numero;
                break;
            case '-':
                total -= numero;
                break;
            case 'x':
                total *= numero;
                break;
            case ':':
                // Dividing by zero leaves the total as it was.
                total = numero != 0 ? total / numero : total;
                break;
        }
    };
    for (char ch : operacion) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            numero = numero * 10 + (ch - '0');
            enNumero = hayNumero = true;
            continue;
        }
        // This must run before the sign is replaced below: the number just read still belongs to
        // the previous sign.
        if (enNumero) aplicar();
        numero = 0;
        enNumero = false;
        if (ch == '+' || ch == '-' || ch == 'x' || ch == ':') signo = ch;
    }
    // The last number has no character after it to trigger the call in the loop.
    if (enNumero) aplicar();
    return hayNumero ? total : -1;
}

bool JugadorAutomaticoGlobos::EnAlcance(const rt::Collider2D& c) const {
    rt::Camera* cam = engine().mainCamera();
    if (!cam || !c.isActiveAndEnabled()) return false;
    const rt::Vec3 centro = c.bounds().Center();
    const rt::Vec3 pantalla = cam->WorldToScreenPoint(centro);
    // Turns the world-unit margin into pixels by projecting a second point that far to the right,
    // so it holds at any screen width.
    const float margen = cam->WorldToScreenPoint(centro + rt::Vec3{kMargen, 0, 0}).x - pantalla.x;
    if (pantalla.x < margen || pantalla.x > static_cast<float>(engine().screenWidth()) - margen) return false;
    if (centro.y < kAlturaMin || centro.y > kAlturaMax) return false;
    // A finger put down on a control would press it instead.
    return !physics2D().OverlapPoint(centro.xy(), Capas::MascaraBotones);
}

rt::Collider2D* JugadorAutomaticoGlobos::Elegir(const JuegoRespuestas& m) const {
    // What the question asks, as a child reads it: a colour on the disc, a written exercise, or pictures.
    const rt::GameObject* disco = engine().Find("IndicadorColor");
    const rt::SpriteRenderer* srDisco = disco ? disco->GetComponent<rt::SpriteRenderer>() : nullptr;
    const bool color = srDisco && srDisco->enabled();
    int numero = -1;
    if (!color) {
        if (m.Operacion && !m.Operacion->text().empty()) numero = Resolver(m.Operacion->text());
        // Reached when the exercise is blank or holds no number: the enabled pictures are counted,
        // since the hidden spares stay in the list.
        if (numero < 0 && m._muestraContar) {
            numero = 0;
            for (const rt::GameObject* o : m._muestraContar->Elementos())
                if (const auto* sr = o->GetComponent<rt::SpriteRenderer>(); sr && sr->enabled()) ++numero;
        }
        // Zero means nothing is shown to count, so no balloon is picked.
        if (numero <= 0) return nullptr;
    }
    for (rt::Collider2D* c : engine().FindObjectsOfType<rt::Collider2D>()) {
        if (!(m._mascaraGlobos & (1 << c->gameObject().layer())) || !EnAlcance(*c)) continue;
        rt::GameObject& globo = c->gameObject();
        if (color) {
            const auto* sr = globo.GetComponent<rt::SpriteRenderer>();
            if (sr && sr->enabled() && MismoColor(sr->color, srDisco->color)) return c;
        } else if (const auto* texto = globo.GetComponentInChildren<rt::TextMesh>()) {
            if (Resolver(texto->text()) == numero) return c;
        }
    }
    return nullptr;
}

void JugadorAutomaticoGlobos::Update() {
    auto* m = dynamic_cast<JuegoRespuestas*>(LevelManager::Instance());
    rt::Camera* cam = engine().mainCamera();
    if (!m || !cam || m->EstadoPausa()) return;
    rt::Gestures& gestos = engine().gestures();
    if (!gestos.idle()) {
        // Restarts the pause on every busy frame, so it is measured from the end of the last
        // gesture.
        _espera = pausa;
        return;
    }
    if (_espera > 0) {
        _espera -= time().deltaTime();
        return;
    }
    if (rt::GameObject* saltar = engine().Find("SaltarTutorial")) {
        if (time().timeSinceLevelLoad() > esperaTutorial) {
            const rt::Vec3 p = cam->WorldToScreenPoint(saltar->transform().position());
            gestos.Tap({p.x, p.y});
        }
        // While the skip button exists no balloon is tapped, even before the wait is over.
        return;
    }
    if (!m->EjercicioAbierto()) return;
    if (rt::Collider2D* globo = Elegir(*m)) {
        const rt::Vec3 p = cam->WorldToScreenPoint(globo->bounds().Center());
        gestos.Tap({p.x, p.y});
    }
}

}  // namespace tiko
