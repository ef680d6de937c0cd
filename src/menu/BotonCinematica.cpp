#include "menu/BotonCinematica.h"

#include "core/Capas.h"
#include "menu/CinematicaManager.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void BotonCinematica::Awake() {
    _sr = gameObject().GetComponent<rt::SpriteRenderer>();
    _collider = gameObject().GetComponent<rt::BoxCollider2D>();
    if (_collider) {
        _colliderOffset = _collider->offset;
        _colliderSize = _collider->size;
    }
}

void BotonCinematica::Start() {
    gameObject().SetLayer(Capas::Botones);
    // Placed at its edge by now: the listening area is measured from where it stands.
    MedirVista();
    Ocultar();
}

void BotonCinematica::OnScreenResized() {
    MedirVista();
    if (!mostrando) Ocultar();
}

void BotonCinematica::MedirVista() {
    const rt::Camera* camara = engine().mainCamera();
    if (!CubrirVista || !camara) return;
    const rt::Vec3 escala = transform().lossyScale();
    if (escala.x == 0 || escala.y == 0) return;
    const rt::Vec3 c = camara->transform().position(), p = transform().position();
    const float ancho = camara->visibleWidth(), alto = camara->visibleHeight();
    _colliderOffset = {(c.x - p.x) / escala.x, (c.y - p.y) / escala.y};
    _colliderSize = {ancho / escala.x, alto / escala.y};
}

void BotonCinematica::Ocultar() {
    mostrando = false;
    if (_sr) _sr->SetEnabled(false);
    if (_collider) {
        _collider->offset = _colliderOffset;
        _collider->size = _colliderSize;
    }
}

bool BotonCinematica::ProcesarPulsacion() {
    if (mostrando) {
        if (CinematicaManager* c = CinematicaManager::Instance()) c->CargarMenu();
        return true;
    }
    _tiempoMostrado = 0;
    mostrando = true;
    if (_sr) _sr->SetEnabled(true);
    if (_collider) {
        _collider->offset = {0, 0};
        _collider->size = {kLadoBoton, kLadoBoton};
    }
    return true;
}

void BotonCinematica::Update() {
    if (!mostrando) return;
    _tiempoMostrado += time().deltaTime();
    if (_tiempoMostrado > kTiempoMostrado) Ocultar();
}

}  // namespace tiko
