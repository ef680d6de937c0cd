/*
 * Takes an answer balloon through its hidden, visible and frozen states: ResetearGlobo shows it
 * for an exercise and SeleccionarBoton pops it. State changes go through SetEstado, which keeps
 * pictures and collider in step, and only a visible balloon popped with feedback reaches
 * RelojManager::Seleccionado.
 */
#include "games/clock/ResultadoReloj.h"

#include "core/MusicManager.h"
#include "games/clock/RelojManager.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace tiko {

void ResultadoReloj::Awake() {
    _sr = gameObject().GetComponentsInChildren<rt::SpriteRenderer>(true);
    _col = gameObject().GetComponent<rt::Collider2D>();
    // Applies the state now that pictures and collider are known; an earlier SetEstado could only
    // record it.
    SetEstado(_estado);
}

void ResultadoReloj::Start() {
    _relojManager = RelojManager::Instance();
    if (explosionGlobo) explosionGlobo->sortingLayer = "FX";
    if (engine().Find("GameManager"))
        if (rt::GameObject* musica = engine().Find("MusicManager")) _mm = musica->GetComponent<MusicManager>();
}

void ResultadoReloj::SetEstado(EstadoBotonReloj estado) {
    _estado = estado;
    if (_sr.empty() || !_col) return;
    const bool visible = estado != EstadoBotonReloj::oculto;
    for (rt::SpriteRenderer* sr : _sr) sr->SetEnabled(visible);
    _col->SetEnabled(visible);
}

void ResultadoReloj::ResetearGlobo(const std::string& texto, rt::Vec3 posInicial, int sortValue) {
    transform().SetPosition(posInicial);
    _texto = texto;
    if (textoGlobo) {
        textoGlobo->SetText(texto);
        textoGlobo->SetEnabled(true);
        textoGlobo->sortingOrder = sortValue + 3;
    }
    SetEstado(EstadoBotonReloj::visible);
}

void ResultadoReloj::SeleccionarBoton(bool pulsado, bool feedback) {
    if (_estado == EstadoBotonReloj::oculto) return;
    // Kept because hiding overwrites it, and a frozen balloon must pop without being judged.
    const EstadoBotonReloj antes = _estado;
    if (textoGlobo) textoGlobo->SetText("");
    // Hidden before judging, so if that leads back here through MatarBotones, the first check
    // returns and the balloon does not pop twice.
    SetEstado(EstadoBotonReloj::oculto);
    if (_mm) _mm->PlayPompa();
    if (explosionGlobo) explosionGlobo->Play();
    if (antes == EstadoBotonReloj::congelado || !feedback || !_relojManager) return;

    if (!_relojManager->Seleccionado(pulsado, _texto)) {
        if (feedbackNegativo) feedbackNegativo->SetTrigger("Pop");
        if (_mm) _mm->PlayError();
    } else if (pulsado) {
        if (feedbackPositivo) feedbackPositivo->SetTrigger("Pop");
        if (_mm) _mm->PlayAcierto();
    }
}

void ResultadoReloj::Congelar() {
    // A popped balloon stays hidden; freezing it would bring it back with its text blank.
    if (_estado == EstadoBotonReloj::visible) SetEstado(EstadoBotonReloj::congelado);
}

}  // namespace tiko
