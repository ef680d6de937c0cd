#include "scenes/MenuProps.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "menu/BotonAnimacion.h"
#include "menu/MovimientoElementosMenu.h"
#include "menu/TikoAnimations.h"
#include "menu/mov_nubes.h"
#include "platform/AnimatorController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Frame;
using kit::Hold;
using kit::Key;
using kit::Linear;
using kit::P;
using kit::Smooth;

constexpr int kPantallaPrincipal = -1;  // the stage number of the main screen, for the sounds

// A controller of named clips: the first is where it starts; each trigger of `disparos` plays the clip
// of the same name once and goes back to the first.
ControllerPtr Controlador(std::vector<ClipPtr> clips, std::vector<std::string> disparos = {}) {
    auto c = std::make_shared<AnimatorController>();
    for (const ClipPtr& clip : clips) c->State(clip->name, clip);
    c->Default(clips.front()->name);
    for (const std::string& d : disparos) {
        c->Param(d, ParameterType::Trigger);
        c->OnTrigger(d, d);
        c->AfterClip(d, clips.front()->name);
    }
    return c;
}

// ---------------------------------------------------------------- the main screen

// Tiko bobs and now and then laughs; once in a while he hums, waiting for the child to play. A tap
// makes him jump for joy.
void TikoPrincipal(Engine& e, GameObject& pantalla) {
    GameObject& tiko = kit::ButtonObject(e, {.name = "Tiko",
                                             .position = {-3.4f, -1.1f},
                                             .scale = 1.3f,
                                             .layer = "Juego",
                                             .order = 0,
                                             .parent = &pantalla,
                                             .box = {1.6f, 2.3f},
                                             .touchOffset = {0, -0.05f}});
    kit::Sprite(e, {.name = "Dibujo", .picture = "tiko_neutral", .layer = "Juego", .parent = &tiko});
    auto neutro = kit::Clip(e, {.name = "Neutro",
                                .length = 12.f,
                                .loop = true,
                                .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                         {1.f, "Dibujo", P::PositionY, 0.12f, Smooth},
                                         {2.f, "Dibujo", P::PositionY, 0, Smooth},
                                         {3.f, "Dibujo", P::PositionY, 0.12f, Smooth},
                                         {4.f, "Dibujo", P::PositionY, 0, Smooth},
                                         {5.f, "Dibujo", P::PositionY, 0.12f, Smooth},
                                         {6.f, "Dibujo", P::PositionY, 0, Smooth},
                                         {9.f, "Dibujo", P::PositionY, 0, Smooth},
                                         {10.f, "Dibujo", P::PositionY, 0.12f, Smooth},
                                         {12.f, "Dibujo", P::PositionY, 0}},
                                .frames = {{0, "Dibujo", "tiko_neutral"},
                                           {2.9f, "Dibujo", "tiko_laugh"},
                                           {3.8f, "Dibujo", "tiko_neutral"},
                                           {7.f, "Dibujo", "tiko_think"},
                                           {8.8f, "Dibujo", "tiko_neutral"}},
                                .calls = {{2.95f, "TikoRisa"}, {7.05f, "TikoEsperando"}}});
    auto saltar = kit::Clip(e, {.name = "Saltar",
                                .length = 0.9f,
                                .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                         {0.3f, "Dibujo", P::PositionY, 0.7f, Smooth},
                                         {0.6f, "Dibujo", P::PositionY, 0, Smooth},
                                         {0.7f, "Dibujo", P::ScaleY, 0.9f, Smooth},
                                         {0.9f, "Dibujo", P::ScaleY, 1}},
                                .frames = {{0, "Dibujo", "tiko_laugh"}, {0.85f, "Dibujo", "tiko_neutral"}},
                                .calls = {{0.05f, "TikoRisa"}}});
    kit::Animate(tiko, {.controller = Controlador({neutro, saltar}, {"Saltar"})});
    tiko.AddComponent<TikoAnimations>().escenario = kPantallaPrincipal;
    tiko.AddComponent<BotonAnimacion>().nombreElementoAnimacion = "Saltar";
}

// The critters, each walking or flying along its own lane and coming round again.
struct Bicho {
    const char* nombre;
    const char* dibujo;   // its first frame; "_2" its second, when it flaps
    float carril;         // the lane's height
    float desde;          // where it is when the menu opens
    float velocidad;      // to the left, units per second
    float escala;         // negative: drawn facing right
    float bote, periodo;  // its bob (or flight) up and down
    bool aletea;
};
constexpr Bicho kBichos[] = {
    {"Mariposa", "menu_butterfly", 1.15f, 5.f, 1.2f, 1.f, 0.35f, 1.6f, true},
    {"Mariquita", "menu_ladybug", -4.0f, 2.5f, 0.6f, 1.f, 0.04f, 0.3f, false},
    {"Caracol", "menu_snail", -2.55f, -1.f, 0.35f, -0.9f, 0.03f, 1.2f, false},
};

void Bichos(Engine& e, GameObject& pantalla) {
    for (const Bicho& b : kBichos) {
        GameObject& carril =
            kit::Empty(e, {.name = std::string("Carril") + b.nombre, .position = {0, b.carril}, .parent = &pantalla});
        GameObject& bicho = kit::Empty(e, {.name = b.nombre, .position = {b.desde, 0}, .parent = &carril});
        const std::string primero = b.aletea ? std::string(b.dibujo) + "_1" : b.dibujo;
        kit::Sprite(e, {.name = "Dibujo",
                        .picture = primero,
                        .scale = {b.escala, std::abs(b.escala)},
                        .layer = "Default",
                        .order = 3,
                        .parent = &bicho});
        std::vector<Frame> cuadros;
        if (b.aletea)
            for (int i = 0; i < 8; ++i)
                cuadros.push_back(
                    {b.periodo * static_cast<float>(i) / 8.f, "Dibujo", std::string(b.dibujo) + (i % 2 ? "_2" : "_1")});
        kit::Animate(bicho, {.clip = kit::Clip(e, {.name = "Paseo",
                                                   .length = b.periodo,
                                                   .loop = true,
                                                   .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                                            {b.periodo * 0.5f, "Dibujo", P::PositionY, b.bote, Smooth},
                                                            {b.periodo, "Dibujo", P::PositionY, 0}},
                                                   .frames = cuadros})});
        bicho.AddComponent<Rigidbody2D>();
        auto& paseo = bicho.AddComponent<MovimientoElementosMenu>();
        paseo._velocidad = {-b.velocidad, 0, 0};
        paseo._movimiento = true;  // the menu opens on its main screen
    }
}

// Two clouds drift slowly over the main screen.
void Nubes(Engine& e, GameObject& pantalla) {
    struct Nube {
        const char* nombre;
        Vec3 posicion;
        float escala;
    };
    for (const Nube& n : {Nube{"NubePrincipal1", {-5.2f, 3.1f, 4}, 1.f}, Nube{"NubePrincipal2", {5.0f, 1.9f, 4}, 0.8f}})
        kit::Sprite(e, {.name = n.nombre,
                        .picture = "menu_cloud",
                        .position = n.posicion,
                        .scale = n.escala,
                        .layer = "Fondo",
                        .order = 1,
                        .parent = &pantalla})
            .AddComponent<mov_nubes>();
}

}  // namespace

void BuildMenuProps(Engine& e) {
    if (GameObject* pantalla = e.Find("PantallaPrincipal")) {
        Nubes(e, *pantalla);
        TikoPrincipal(e, *pantalla);
        Bichos(e, *pantalla);
    }
}

}  // namespace tiko
