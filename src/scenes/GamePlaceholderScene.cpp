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

void Construir(rt::Engine& e, const std::string& pose, const std::string& texto, const char* fondo,
               bool abrirEscenarios) {
    kit::positional::Camera(e, rt::Color::Hex(fondo));
    e.CreateObject("InputManager").AddComponent<InputManager>();
    kit::positional::Sprite(e, "Panel", "menu_panel_placeholder", {1.6f, 0.6f, 1}, 1.f, nullptr, "Fondo");
    kit::positional::Sprite(e, "Tiko", pose, {-5.4f, -0.8f, 0}, 1.4f, nullptr, "Juego");
    rt::GameObject& etiqueta =
        kit::positional::Label(e, "Texto", texto, {1.6f, 0.6f, 0}, 0.7f, nullptr, rt::Color::Hex(kit::kOutline), "UI");
    etiqueta.GetComponent<rt::TextMesh>()->lineSpacing = 1.15f;
    etiqueta.AddComponent<Localizator>();
    rt::GameObject& volver =
        kit::positional::Sprite(e, "BotonVolver", "button_home", {1.6f, -3.1f, 0}, 1.1f, nullptr, "UI", 5);
    volver.SetLayer(Capas::Botones);
    kit::positional::CircleArea(volver, 0.7f);
    volver.AddComponent<GamePlaceholderScene>().AbrirEscenarios = abrirEscenarios;
}

}  // namespace

void BuildMosaicoPlaceholder(rt::Engine& e) {
    Construir(e, "tiko_think", "Aquí irá el juego\ndel mosaico", "#e2f2f7", true);
}
void BuildColeccionPlaceholder(rt::Engine& e) {
    Construir(e, "tiko_laugh", "Aquí irá\nel álbum de cromos", "#fff6cc", true);
    // Meanwhile the picture memory can be played from here, as from a sticker of the album.
    rt::GameObject& memory =
        kit::positional::Sprite(e, "BotonMemoryCromo", "menu_game_memory", {4.6f, -3.1f, 0}, 0.75f, nullptr, "UI", 5);
    memory.SetLayer(Capas::Botones);
    kit::positional::CircleArea(memory, 1.1f);
    auto& boton = memory.AddComponent<AlbumStandInGameButton>();
    boton.escena = "Memory";
    boton.cromo = "rocket";
}
void BuildCreditosPlaceholder(rt::Engine& e) {
    Construir(e, "tiko_wave", "Aquí irán\nlos créditos", "#e7f4ff", false);
}

}  // namespace tiko
