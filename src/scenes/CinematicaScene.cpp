#include "scenes/CinematicaScene.h"

#include "core/InputManager.h"
#include "menu/BotonCinematica.h"
#include "menu/CinematicaManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::P;
using kit::Smooth;

// A stand-in until the story is drawn: it says what will be here and goes on to the menu by itself.
constexpr float kDuracion = 5.f;

void Contenido(Engine& e) {
    GameObject& contenido = kit::Empty(e, {.name = "Contenido", .fitWidth = 14.2f});
    kit::Sprite(e, {.name = "Panel",
                    .picture = "panel_plain",
                    .position = {1.8f, 0.2f, 1},
                    .scale = 1.75f,
                    .layer = "Fondo",
                    .parent = &contenido});
    GameObject& tiko = kit::Sprite(e, {.name = "TikoColegio",
                                       .picture = "tiko_wave",
                                       .position = {-5.2f, -0.6f},
                                       .scale = 1.4f,
                                       .layer = "Juego",
                                       .parent = &contenido});
    kit::Animate(tiko, {.clip = kit::Clip({.name = "Saludo",
                                           .length = 1.2f,
                                           .loop = true,
                                           .keys = {
                                               {0, "", P::PositionY, -0.6f, Smooth},
                                               {0.6f, "", P::PositionY, -0.35f, Smooth},
                                               {1.2f, "", P::PositionY, -0.6f},
                                           }})});
    kit::Label(e, {.name = "Texto",
                   .key = "Aquí irá la película\nde Tiko",
                   .position = {1.8f, 0.2f},
                   .size = 0.75f,
                   .layer = "UI",
                   .parent = &contenido,
                   .lineSpacing = 1.15f});
}

}  // namespace

void BuildCinematicaScene(Engine& e) {
    kit::Camera(e, {.background = Color::Hex("#e7f4ff")});
    kit::Empty(e, {.name = "InputManager"}).AddComponent<InputManager>();

    GameObject& historia = kit::Empty(e, {.name = "CinematicaManager"});
    historia.AddComponent<CinematicaManager>();
    kit::Animate(historia,
                 {.clip = kit::Clip({.name = "Historia", .length = kDuracion, .calls = {{kDuracion, "CargarMenu"}}})});

    Contenido(e);

    // Hidden until a first tap anywhere; then a tap on it skips to the menu.
    kit::Button<BotonCinematica>(e, {.name = "BotonCinematica",
                                     .picture = "button_skip",
                                     .position = {7, 3.5f},
                                     .box = {BotonCinematica::kLadoBoton, BotonCinematica::kLadoBoton},
                                     .visible = false,
                                     .edge = kit::Edge::Right,
                                     .edgeDistance = 1});
}

}  // namespace tiko
