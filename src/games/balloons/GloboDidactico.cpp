#include "games/balloons/GloboDidactico.h"

#include "core/MusicManager.h"
#include "games/balloons/GlobosManager.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

void GloboDidactico::Awake() {
    _sr = gameObject().GetComponent<rt::SpriteRenderer>();
    _col = gameObject().GetComponent<rt::Collider2D>();
}

void GloboDidactico::Start() {
    _globosManager = GlobosManager::Instance();
    if (explosionGlobo) explosionGlobo->sortingLayer = "FX";
    if (engine().Find("GameManager"))
        if (rt::GameObject* musica = engine().Find("MusicManager")) _mm = musica->GetComponent<MusicManager>();
}

void GloboDidactico::ResetearGlobo(const ColorJuego& color, const std::string& texto, const rt::SpriteRef& formaGlobo,
                                   float velocidadBase, float escalaBase, rt::Vec3 posInicial, int sortValue) {
    rt::Random& azar = random();
    transform().SetPosition(posInicial);
    _velocidad = {azar.Range(-0.02f, 0.02f), azar.Range(velocidadBase - 0.1f, velocidadBase + 0.1f), 0};
    const float s = azar.Range(escalaBase - 0.05f, escalaBase + 0.05f);
    transform().SetLocalScale({s, s, 1});

    _color = color.Nombre;
    if (_sr) {
        _sr->color = color.Color.WithAlpha(0.8f + azar.Range(0.f, 0.1f));
        if (formaGlobo) _sr->sprite = formaGlobo;
        _sr->sortingOrder = sortValue;
        _sr->SetEnabled(true);
    }
    _texto = texto;
    PonerPatron();
    for (size_t k = 0; k < brillos.size(); ++k) {
        if (!brillos[k]) continue;
        brillos[k]->sortingOrder = sortValue + 1 + static_cast<int>(k);
        brillos[k]->SetEnabled(true);
    }
    if (textoGlobo) {
        textoGlobo->SetText(texto);
        textoGlobo->sortingOrder = sortValue + 3;
        textoGlobo->SetEnabled(true);
    }
    if (explosionGlobo) explosionGlobo->settings.colors = {color.Color, rt::Color::White()};
    if (_col) _col->SetEnabled(true);
    _explotado = false;
    _congelado = false;
}

void GloboDidactico::PonerPatron() {
    if (brillos.empty() || !brillos[0] || !_sr) return;
    for (size_t forma = 0; forma < formas.size(); ++forma) {
        if (formas[forma] != _sr->sprite) continue;
        for (const PatronColor& p : patrones)
            if (p.color == _color && forma < p.porForma.size()) brillos[0]->sprite = p.porForma[forma];
    }
}

void GloboDidactico::Update() {
    if (_explotado) return;
    rt::Vec3 v = _velocidad;
    const rt::Vec3 pos = transform().position();
    // Far below the screen a balloon shoots up, slowing to its own speed as it comes into view.
    if (pos.y < kAlturaLlegada) v.y += kEmpujeBajoPantalla * (kAlturaLlegada - pos.y);
    transform().SetPosition(pos + v * time().deltaTime());
}

void GloboDidactico::PincharGlobo(bool pulsado, bool feedback) {
    if (_explotado) return;
    _explotado = true;
    const bool estabaCongelado = _congelado;
    for (rt::SpriteRenderer* b : brillos)
        if (b) b->SetEnabled(false);
    if (_sr) _sr->SetEnabled(false);
    if (_col) _col->SetEnabled(false);
    if (textoGlobo) textoGlobo->SetText("");
    if (_mm) _mm->PlayPompa();
    if (explosionGlobo) explosionGlobo->Play();
    if (estabaCongelado || !feedback || !_globosManager) return;

    const bool bien = _globosManager->Pinchado(pulsado, _texto, _color);
    if (!bien) {
        if (feedbackNegativo) feedbackNegativo->SetTrigger("Pop");
        if (_mm) _mm->PlayError();
    } else if (pulsado) {
        if (feedbackPositivo) feedbackPositivo->SetTrigger("Pop");
        if (_mm) _mm->PlayAcierto();
    }
}

void GloboDidactico::Congelar() {
    if (!_explotado && !_congelado) _congelado = true;
}

void GloboDidactico::OnTriggerEnter2D(rt::Collider2D& other) {
    if (!other.gameObject().CompareTag("ColliderPared")) return;
    PincharGlobo(false, true);
    if (_mm) _mm->PlayPompa();
}

}  // namespace tiko
