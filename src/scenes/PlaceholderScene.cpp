/*
 * Builds a still scene: a camera, an object carrying the component, and a container with panel,
 * picture and text. The flag travels from the builder into the component and takes effect when
 * Start runs.
 */
#include "scenes/PlaceholderScene.h"

#include <string>

#include "core/DatosJuego.h"
#include "core/Localizator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/SceneKit.h"

namespace tiko {

void PlaceholderScene::Start() {
    if (MarcarCinematica) DatosJuego::SetCinematica(true);
}

namespace {

// Tiko beside a panel saying what will be here; the whole shrinks on screens narrower than it.
void Construir(rt::Engine& e, const std::string& pose, const std::string& texto, bool marcarCinematica) {
    kit::Camera(e, {.background = rt::Color::Hex("#e7f4ff")});
    // The flag is set once AddComponent has returned, so it counts only if Start runs after that;
    // with the default false, Start leaves the stored state alone.
    kit::Empty(e, {.name = "Escena"}).AddComponent<PlaceholderScene>().MarcarCinematica = marcarCinematica;
    rt::GameObject& contenido = kit::Empty(e, {.name = "Contenido", .fitWidth = 14.2f});
    kit::Sprite(e, {.name = "Panel",
                    .picture = "panel_plain",
                    .position = {1.8f, 0.2f, 1},
                    .scale = 1.75f,
                    .layer = "Fondo",
                    .parent = &contenido});
    kit::Sprite(e, {.name = "Tiko",
                    .picture = pose,
                    .position = {-5.2f, -0.6f},
                    .scale = 1.4f,
                    .layer = "Juego",
                    .parent = &contenido});
    // It shares the panel's x and y but hangs from the container, so the panel's 1.75 scale does
    // not enlarge the text.
    kit::Label(e, {.name = "Texto",
                   .key = texto,
                   .position = {1.8f, 0.2f},
                   .size = 0.75f,
                   .layer = "UI",
                   .parent = &contenido,
                   .lineSpacing = 1.15f});
}

}  // namespace

void BuildCinematicaPlaceholder(rt::Engine& engine) {
    Construir(engine, "tiko_wave", "Aquí irá la película\nde Tiko", true);
}

}  // namespace tiko
