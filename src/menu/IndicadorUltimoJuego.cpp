#include "menu/IndicadorUltimoJuego.h"

#include "menu/MenuManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace tiko {

IndicadorUltimoJuego::~IndicadorUltimoJuego() {
    if (_instance == this) _instance = nullptr;
}

void IndicadorUltimoJuego::RegistrarUltimoJuego(rt::GameObject& boton, int escenario) {
    _botonUltimoJuego = &boton;
    _escenarioUltimoJuego = escenario;
}

void IndicadorUltimoJuego::Awake() {
    _instance = this;
}

void IndicadorUltimoJuego::OnDisable() {
    if (_instance == this) _instance = nullptr;
}

void IndicadorUltimoJuego::Start() {
    spriteRenderers = gameObject().GetComponentsInChildren<rt::SpriteRenderer>();
    animator = gameObject().GetComponent<rt::Animator>();
}

void IndicadorUltimoJuego::LateUpdate() {
    if (!_recolocar) return;
    _recolocar = false;
    IrAlBoton();
}

void IndicadorUltimoJuego::IrAlBoton() {
    if (rt::GameObject* boton = BotonUltimoJuego()) transform().SetPosition(boton->transform().position());
}

void IndicadorUltimoJuego::ActivateArrows() {
    IrAlBoton();
    for (rt::SpriteRenderer* sr : spriteRenderers) sr->SetEnabled(true);
    if (animator) animator->SetEnabled(true);
    if (MenuManager* menu = MenuManager::Instance()) menu->MoverAEscenario(_escenarioUltimoJuego);
    IrAlBoton();
}

}  // namespace tiko
