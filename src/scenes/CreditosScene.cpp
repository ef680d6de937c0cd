#include "scenes/CreditosScene.h"

#include <memory>
#include <string>

#include "core/InputManager.h"
#include "menu/BotonCreditos.h"
#include "menu/CreditosManager.h"
#include "platform/AnimatorController.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Hold;
using kit::P;
using kit::Smooth;

constexpr const char* kEstudio = "Bosque Claro";  // as the logo scene shows it
constexpr float kFuera = 26.f;                    // the clouds' x when they are away

// What the game is built with, and under which licence each may be shipped (their Debian copyright
// files say so). Names of software and licences stand as they are in every language.
struct Biblioteca {
    const char* nombre;
    const char* licencia;
};
constexpr Biblioteca kBibliotecas[] = {
    {"SDL2", "zlib License"},
    {"SDL2_image", "zlib License"},
    {"SDL2_ttf", "zlib License"},
    {"SDL2_mixer", "zlib License"},
    {"fontconfig", "MIT-style License"},
    {"FreeType", "FreeType License (FTL)"},
    {"pugixml", "MIT License"},
    {"SQLite", "Public Domain"},
    {"OpenSSL libcrypto", "Apache License 2.0"},
    {"DejaVu Sans", "Bitstream Vera License"},
    {"Noto Sans CJK", "SIL Open Font License 1.1"},
};
constexpr int kFilas = 6;  // per column

// The panel, its centre and its rows (16 x 9 view; the content shrinks on narrower screens).
constexpr Vec3 kPanel{1.55f, -0.1f};

ControllerPtr Animaciones() {
    const std::string nubes = "Nubes";
    auto entrada = kit::Clip({.name = "Creditos",
                              .length = 1.f,
                              .keys = {{0, nubes, P::PositionX, 0, Smooth},
                                       {0.15f, nubes, P::PositionX, 0, Smooth},
                                       {0.8f, nubes, P::PositionX, -kFuera},
                                       {0, "Contenido/Panel", P::ScaleXY, 0.2f, Smooth},
                                       {0.35f, "Contenido/Panel", P::ScaleXY, 0.2f, Smooth},
                                       {0.7f, "Contenido/Panel", P::ScaleXY, 1.04f, Smooth},
                                       {0.85f, "Contenido/Panel", P::ScaleXY, 1}}});
    auto salida = kit::Clip({.name = "IrAEscena",
                             .length = 0.8f,
                             .keys = {{0, nubes, P::PositionX, kFuera, Smooth}, {0.65f, nubes, P::PositionX, 0}}});
    auto c = std::make_shared<AnimatorController>();
    c->State("Creditos", entrada).State("IrAEscena", salida).Default("Creditos");
    c->Param("IrAEscena", ParameterType::Trigger).OnTrigger("IrAEscena", "IrAEscena");
    return c;
}

// Hearts and stars float up from Tiko, slowly.
ParticleSettings Corazones(Engine& e) {
    ParticleSettings s;
    s.loop = true;
    s.playOnAwake = true;
    s.duration = 4.f;
    s.ratePerSecond = 1.2f;
    s.lifetimeMin = 2.5f, s.lifetimeMax = 3.5f;
    s.speedMin = 0.6f, s.speedMax = 1.0f;
    s.sizeMin = 0.35f, s.sizeMax = 0.55f;
    s.spinMin = -30, s.spinMax = 30;
    s.gravity = 0;
    s.shapeRadius = 0.6f;
    s.spreadDegrees = 50;
    s.endSizeFactor = 0.8f;
    s.sprites = {e.assets().GetSprite("story_heart"), e.assets().GetSprite("star")};
    return s;
}

void Fondo(Engine& e) {
    kit::Sprite(
        e, {.name = "Suelo", .picture = "menu_main_ground", .position = {0, -1.5f, 3}, .layer = "Fondo", .order = 2});
    kit::Sprite(e, {.name = "Nube1",
                    .picture = "menu_cloud",
                    .position = {-5.6f, 3.2f, 4},
                    .scale = 0.8f,
                    .layer = "Fondo",
                    .order = 1});
}

void Contenido(Engine& e, GameObject& raiz) {
    GameObject& contenido = kit::Empty(e, {.name = "Contenido", .parent = &raiz, .fitWidth = 15.4f});

    // Tiko waves goodbye, hearts rising around him.
    GameObject& tiko = kit::Sprite(e, {.name = "Tiko",
                                       .picture = "tiko_wave",
                                       .position = {-5.3f, -1.3f},
                                       .scale = 1.15f,
                                       .layer = "Juego",
                                       .parent = &contenido});
    kit::Animate(tiko, {.clip = kit::Clip(
                            e, {.name = "Saludo",
                                .length = 2.4f,
                                .loop = true,
                                .keys = {{0, "", P::PositionY, -1.3f, Smooth},
                                         {0.6f, "", P::PositionY, -1.05f, Smooth},
                                         {1.2f, "", P::PositionY, -1.3f, Smooth},
                                         {1.8f, "", P::PositionY, -1.05f, Smooth},
                                         {2.4f, "", P::PositionY, -1.3f}},
                                .frames = {{0, "", "tiko_wave"}, {1.2f, "", "tiko_laugh"}, {2.0f, "", "tiko_wave"}}})});
    GameObject& corazones = kit::Empty(e, {.name = "Corazones", .position = {-5.3f, 0.6f}, .parent = &contenido});
    auto& fx = corazones.AddComponent<ParticleSystem>();
    fx.settings = Corazones(e);
    fx.sortingLayer = "FX";

    GameObject& panel = kit::Sprite(
        e, {.name = "Panel", .picture = "menu_panel_credits", .position = kPanel, .layer = "UI", .parent = &contenido});
    const Color blanco = Color::White();
    // The header band; Chinese, drawn larger by its translator, keeps above its lower edge.
    kit::Label(e, {.name = "Titulo",
                   .key = "Créditos",
                   .position = {0, 3.33f},
                   .size = 0.62f,
                   .layer = "UI",
                   .order = 12,
                   .parent = &panel,
                   .color = blanco,
                   .outlineWidth = 0.06f,
                   .width = 8.5f,
                   .sizesByLanguage = {{"cs", 0.82f}, {"ct", 0.82f}}});
    kit::Label(e, {.name = "Equipo",
                   .key = "Hecho con cariño por el equipo de Tiko",
                   .position = {0, 2.32f},
                   .size = 0.42f,
                   .layer = "UI",
                   .order = 12,
                   .parent = &panel,
                   .width = 9.f});
    kit::Label(e, {.name = "Estudio",
                   .text = kEstudio,
                   .position = {0, 1.72f},
                   .size = 0.5f,
                   .layer = "UI",
                   .order = 12,
                   .parent = &panel,
                   .color = Color::Hex("#2a9d4b"),
                   .width = 9.f});
    kit::Label(e, {.name = "ConBibliotecas",
                   .key = "Con estas bibliotecas libres:",
                   .position = {0, 1.1f},
                   .size = 0.32f,
                   .layer = "UI",
                   .order = 12,
                   .parent = &panel,
                   .width = 9.f});
    // Two columns: each library's name, and its licence in small grey letters under it.
    for (int i = 0; i < static_cast<int>(std::size(kBibliotecas)); ++i) {
        const Biblioteca& b = kBibliotecas[i];
        const Vec3 sitio{i < kFilas ? -2.45f : 2.45f, 0.55f - 0.62f * static_cast<float>(i % kFilas)};
        const std::string n = std::to_string(i);
        kit::Label(e, {.name = "Biblioteca" + n,
                       .text = b.nombre,
                       .position = sitio,
                       .size = 0.27f,
                       .layer = "UI",
                       .order = 12,
                       .parent = &panel,
                       .width = 4.4f});
        kit::Label(e, {.name = "Licencia" + n,
                       .text = b.licencia,
                       .position = sitio + Vec3{0, -0.26f, 0},
                       .size = 0.2f,
                       .layer = "UI",
                       .order = 12,
                       .parent = &panel,
                       .color = Color::Hex("#6c757d"),
                       .width = 4.4f});
    }
    kit::Label(e, {.name = "Gracias",
                   .key = "¡Gracias por jugar!",
                   .position = {0, -3.3f},
                   .size = 0.4f,
                   .layer = "UI",
                   .order = 12,
                   .parent = &panel,
                   .color = Color::Hex("#8e44ad"),
                   .width = 9.f});
}

}  // namespace

void BuildCreditosScene(Engine& e) {
    kit::Camera(e, {.background = Color::Hex("#dcefff")});
    kit::Empty(e, {.name = "InputManager"}).AddComponent<InputManager>();
    Fondo(e);

    GameObject& raiz = kit::Empty(e, {.name = "CreditosManager"});
    raiz.AddComponent<CreditosManager>();
    Contenido(e, raiz);
    kit::Button<BotonCreditos>(e, {.name = "BotonVolver",
                                   .picture = "button_home",
                                   .position = {-7, 3.55f},
                                   .parent = &raiz,
                                   .edge = kit::Edge::Left,
                                   .edgeDistance = 1});
    // The menu's clouds, parting as the credits open and closing as they leave.
    GameObject& nubes = kit::Empty(e, {.name = "Nubes", .parent = &raiz});
    kit::Sprite(e,
                {.name = "Nube", .picture = "menu_transition_cloud", .scale = 2, .layer = "Encima", .parent = &nubes});
    kit::Animate(raiz, {.controller = Animaciones()});
}

}  // namespace tiko
