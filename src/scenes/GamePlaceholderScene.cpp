#include "scenes/GamePlaceholderScene.h"

#include <algorithm>
#include <string>

#include "core/Capas.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/Localizator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/TextMesh.h"
#include "scenes/SceneKit.h"

namespace tiko {

void GamePlaceholderScene::Start() {
    // Opened on its own: the start-up makes the game state first, as for every scene.
    if (!GameManager::Instance()) scenes().LoadScene("company");
}

void GamePlaceholderScene::Update() {
    if (input().GetBackKeyDown()) Volver();
}

bool GamePlaceholderScene::ProcesarPulsacion() {
    Volver();
    return true;
}

void GamePlaceholderScene::Volver() {
    if (_saliendo) return;
    _saliendo = true;
    GameManager* gm = GameManager::Instance();
    // Opened straight from the start-up (no stage chosen): come back to the stage of the game.
    if (gm && AbrirEscenarios && gm->Escenario() < 0) gm->SetEscenario(std::max(gm->OrdenJuego, 0) / 3);
    Invoke("Salir", kRetrasoSalida, [this] { scenes().LoadScene("Menu"); });
}

void AlbumStandInGameButton::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->EnPantallaColeccion = true;
}

bool AlbumStandInGameButton::ProcesarPulsacion() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return true;
    gm->SetTemaColeccion(assets().GetSprite("sticker_" + cromo));
    gm->OrdenJuego = -1;
    scenes().LoadScene(escena);
    return true;
}

namespace {

// Tiko beside a panel saying what will be here, and the way home; the whole (returned) shrinks on
// screens narrower than it.
rt::GameObject& Construir(rt::Engine& e, const std::string& pose, const std::string& texto, const char* fondo,
                          bool abrirEscenarios) {
    kit::Camera(e, {.background = rt::Color::Hex(fondo)});
    kit::Empty(e, {.name = "InputManager"}).AddComponent<InputManager>();
    rt::GameObject& contenido = kit::Empty(e, {.name = "Contenido", .fitWidth = 13.8f});
    kit::Sprite(e, {.name = "Panel",
                    .picture = "menu_panel_placeholder",
                    .position = {1.6f, 0.6f, 1},
                    .layer = "Fondo",
                    .parent = &contenido});
    kit::Sprite(e, {.name = "Tiko",
                    .picture = pose,
                    .position = {-5.4f, -0.8f},
                    .scale = 1.4f,
                    .layer = "Juego",
                    .parent = &contenido});
    kit::Label(e, {.name = "Texto",
                   .key = texto,
                   .position = {1.6f, 0.6f},
                   .size = 0.7f,
                   .layer = "UI",
                   .parent = &contenido,
                   .lineSpacing = 1.15f});
    kit::Button<GamePlaceholderScene>(e, {.name = "BotonVolver",
                                          .picture = "button_home",
                                          .position = {1.6f, -3.1f},
                                          .scale = 1.1f,
                                          .parent = &contenido})
        .AbrirEscenarios = abrirEscenarios;
    return contenido;
}

}  // namespace

void BuildColeccionPlaceholder(rt::Engine& e) {
    rt::GameObject& contenido = Construir(e, "tiko_laugh", "Aquí irá\nel álbum de cromos", "#fff6cc", true);
    // Meanwhile the picture memory can be played from here, as from a sticker of the album.
    auto& boton = kit::Button<AlbumStandInGameButton>(e, {.name = "BotonMemoryCromo",
                                                          .picture = "menu_game_memory",
                                                          .position = {4.6f, -3.1f},
                                                          .scale = 0.75f,
                                                          .parent = &contenido,
                                                          .radius = 1.1f});
    boton.escena = "Memory";
    boton.cromo = "rocket";
    // And three of its stickers open the mosaic with their picture.
    const char* mosaicos[] = {"turtle", "rocket", "octopus"};
    for (int i = 0; i < 3; ++i) {
        const float lado = e.assets().GetSprite(std::string("sticker_") + mosaicos[i])->worldSize().x;
        auto& cromo =
            kit::Button<AlbumStandInGameButton>(e, {.name = "BotonMosaicoCromo" + std::to_string(i),
                                                    .picture = std::string("sticker_") + mosaicos[i],
                                                    .position = {1.6f + 1.75f * static_cast<float>(i - 1), -1.05f},
                                                    .scale = 1.5f / lado,
                                                    .parent = &contenido,
                                                    .box = {lado, lado}});
        cromo.escena = "Mosaico";
        cromo.cromo = mosaicos[i];
    }
}

}  // namespace tiko
