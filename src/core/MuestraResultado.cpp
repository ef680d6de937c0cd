#include "core/MuestraResultado.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace tiko {

void MuestraResultado::Awake() {
    if (!_animator) _animator = gameObject().GetComponent<rt::Animator>();
    if (!_texto) _texto = gameObject().GetComponentInChildren<rt::TextMesh>(true);
    if (!_tick)
        if (rt::Transform* t = transform().Find("Tick")) _tick = t->gameObject().GetComponent<rt::SpriteRenderer>();
}

void MuestraResultado::Mostrar(const std::string& resultado, bool correcto) {
    if (_texto) _texto->SetText(resultado);
    if (_tick) _tick->SetEnabled(correcto);
    if (_animator) _animator->SetBool("Visible", true);
}

void MuestraResultado::Ocultar() {
    if (_animator) _animator->SetBool("Visible", false);
}

}  // namespace tiko
