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

void Construir(rt::Engine& e, const std::string& pose, const std::string& texto, bool marcarCinematica) {
    kit::positional::Camera(e, rt::Color::Hex("#e7f4ff"));
    kit::positional::Empty(e, "Escena").AddComponent<PlaceholderScene>().MarcarCinematica = marcarCinematica;
    kit::positional::Sprite(e, "Panel", "panel_plain", {1.8f, 0.2f, 1}, 1.75f, nullptr, "Fondo");
    kit::positional::Sprite(e, "Tiko", pose, {-5.2f, -0.6f, 0}, 1.4f, nullptr, "Juego");
    rt::GameObject& etiqueta =
        kit::positional::Label(e, "Texto", texto, {1.8f, 0.2f, 0}, 0.75f, nullptr, rt::Color::Hex(kit::kOutline), "UI");
    etiqueta.GetComponent<rt::TextMesh>()->lineSpacing = 1.15f;
    etiqueta.AddComponent<Localizator>();
}

}  // namespace

void BuildCinematicaPlaceholder(rt::Engine& engine) {
    Construir(engine, "tiko_wave", "Aquí irá la película\nde Tiko", true);
}

}  // namespace tiko
