#include "scenes/CinematicaScene.h"

#include <string>
#include <vector>

#include "core/InputManager.h"
#include "menu/BotonCinematica.h"
#include "menu/CinematicaManager.h"
#include "menu/MovimientoElementosMenu.h"
#include "menu/SonidoElementoMenu.h"
#include "menu/TikoAnimations.h"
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

// The story, told without a word, on one timeline of 26 seconds:
//   0-5    Tiko comes to school with his ball, bouncing it, and waves to us;
//   5-13   the whistle: recess! the six friends parade round the yard while Tiko plays keepy-up;
//   13-18  his three cousins bound in over the fence, snatch the ball and keep it; everyone stops, Tiko is sad;
//   18-21  Tiko has an idea and waves them over: a heart; the cousins smile and throw the ball back;
//   21-26  everyone plays together, hearts all round; the whistle again, and the clouds close over the yard.
constexpr float kDuracion = 26.f;

constexpr float kEscalaTiko = 0.8f;  // Tiko and the cousins: 1.6 x 2.1 units
constexpr float kSueloTiko = -1.6f;  // their centre, standing in the yard
constexpr float kTikoX = -3.2f;      // where Tiko plays
constexpr float kEscalaAmigo = 0.62f;
constexpr float kCarrilAmigos = -2.55f;  // the friends' parade, in front
constexpr float kVelocidadAmigos = 2.2f;
constexpr float kSueloPelota = -2.4f;
constexpr float kFuera = 26.f;  // the clouds' x when they are away

// ---------------------------------------------------------------- the cast

struct Amigo {
    const char* nombre;  // the object the story manager finds
    const char* dibujo;
    float x;              // its place in the parade when recess begins
    bool deLado;          // drawn facing right: turned to walk left
    float salto, altura;  // its hop, and how high above the parade it goes (the plane flies)
};
constexpr Amigo kAmigos[] = {
    {"leonMenu", "animals_lion", 11, false, 0.3f, 0},  {"perroMenu", "animals_dog", 13, false, 0.35f, 0},
    {"cerdoMenu", "animals_pig", 15, false, 0.25f, 0}, {"avionMenu", "transport_plane", 17, true, 0.35f, 1.4f},
    {"gatoMenu", "animals_cat", 19, false, 0.35f, 0},  {"cocheMenu", "transport_car", 21, true, 0.08f, 0},
};

struct Primo {
    const char* nombre;
    const char* dibujo;  // story_primo_<dibujo>_malo / _bueno
    float x;
};
constexpr Primo kPrimos[] = {{"RayPrimo", "ray", 4.2f}, {"LeoPrimo", "leo", 5.6f}, {"DanPrimo", "dan", 7.0f}};
constexpr float kRay = kPrimos[0].x, kLeo = kPrimos[1].x, kDan = kPrimos[2].x;

// Hearts of the ending: above Tiko first, then above everyone.
constexpr float kCorazones[][2] = {{kTikoX, 1.2f}, {kRay, 1.3f}, {kLeo, 1.6f}, {kDan, 1.3f}, {-0.6f, 0.6f}};

// ---------------------------------------------------------------- the timeline, part by part

// Tiko: his walk in, his moods while his own recess animation rests.
std::vector<Key> FilasTiko() {
    std::vector<Key> k{{0, "TikoColegio", P::PositionX, -9.5f},
                       {0.3f, "TikoColegio", P::PositionX, -9.5f},
                       {3.6f, "TikoColegio", P::PositionX, kTikoX}};
    // A little bob at each step.
    for (int i = 0; i <= 16; ++i)
        k.push_back({0.3f + 0.2f * static_cast<float>(i), "TikoColegio", P::PositionY,
                     kSueloTiko + (i % 2 ? 0.1f : 0.f), Smooth});
    // Standing still whenever his own animation is off (it may stop him in the air).
    k.push_back({0, "TikoColegio/Dibujo", P::PositionY, 0, Hold});
    return k;
}
std::vector<Frame> CuadrosTiko() {
    std::vector<Frame> f;
    const std::string d = "TikoColegio/Dibujo";
    for (int i = 0; i < 17; ++i)
        f.push_back({0.3f + 0.2f * static_cast<float>(i), d, i % 2 ? "tiko_walk_2" : "tiko_walk_1"});
    const Frame animos[] = {
        {0, d, "tiko_walk_1"},      {3.6f, d, "tiko_neutral"}, {4.0f, d, "tiko_wave"},   {5.2f, d, "tiko_neutral"},
        {13.2f, d, "tiko_neutral"}, {14.3f, d, "tiko_sad"},    {17.8f, d, "tiko_think"}, {19.0f, d, "tiko_wave"},
        {20.2f, d, "tiko_neutral"}, {21.0f, d, "tiko_laugh"},
    };
    f.insert(f.end(), std::begin(animos), std::end(animos));
    return f;
}

// The ball: bounced to school, kept up during recess, snatched, tossed among the cousins, thrown back.
std::vector<Key> FilasPelota() {
    std::vector<Key> k;
    auto en = [&k](float t, float x, float y, Interpolation ease = Smooth) {
        k.push_back({t, "Pelota", P::PositionX, x, Linear});
        k.push_back({t, "Pelota", P::PositionY, y, ease});
    };
    // Bouncing ahead of Tiko, landing every 0.55 s.
    for (int i = 0; i <= 6; ++i) {
        const float t = 0.3f + 0.55f * static_cast<float>(i);
        en(t, -8.5f + 1.05f * static_cast<float>(i), kSueloPelota);
        if (i < 6) en(t + 0.275f, -8.5f + 1.05f * (static_cast<float>(i) + 0.5f), -1.3f + 0.08f * i);
    }
    en(3.6f, -2.2f, kSueloPelota);
    en(6.0f, -2.2f, kSueloPelota);
    // Keepy-up above his head.
    auto arriba = [&en](float desde, float hasta) {
        for (float t = desde; t + 1.2f <= hasta; t += 1.2f) {
            en(t, kTikoX, -0.2f);
            en(t + 0.6f, kTikoX, 1.5f);
        }
    };
    en(6.3f, kTikoX, -0.2f);
    arriba(6.3f, 13.5f);
    // Snatched by Leo, then tossed from cousin to cousin.
    en(13.5f, kTikoX, 1.2f);
    en(13.9f, 1.4f, 2.6f);
    en(14.3f, kLeo, 0.1f);
    const float vuelos[][2] = {{14.3f, kLeo}, {15.1f, kRay}, {15.9f, kDan}, {16.7f, kLeo}, {17.5f, kRay}};
    for (int i = 0; i + 1 < 5; ++i) {
        const float t0 = vuelos[i][0], t1 = vuelos[i + 1][0];
        en(0.5f * (t0 + t1), 0.5f * (vuelos[i][1] + vuelos[i + 1][1]), 1.5f);
        en(t1, vuelos[i + 1][1], 0.1f);
    }
    en(20.2f, kRay, -0.4f);
    // Thrown back to Tiko, then up again.
    en(20.6f, 0.7f, 2.2f);
    en(21.0f, kTikoX, -0.2f);
    arriba(21.2f, kDuracion);
    return k;
}
std::vector<kit::Call> BotesPelota() {
    std::vector<kit::Call> c;
    for (int i = 1; i <= 6; ++i) c.push_back({0.3f + 0.55f * static_cast<float>(i), "Sonar", {.text = "Bote"}});
    for (float t = 7.5f; t < 13.f; t += 1.2f) c.push_back({t, "Sonar", {.text = "Bote"}});
    for (float t = 22.2f; t < 24.f; t += 1.2f) c.push_back({t, "Sonar", {.text = "Bote"}});
    return c;
}

// The whistle pops up over the school and wiggles as it blows; twice.
std::vector<Key> FilasSilbato() {
    std::vector<Key> k;
    for (float t0 : {5.3f, 23.3f}) {
        k.push_back({t0, "Silbato", P::ScaleXY, 0, Smooth});
        k.push_back({t0 + 0.3f, "Silbato", P::ScaleXY, 1.1f, Smooth});
        k.push_back({t0 + 0.45f, "Silbato", P::ScaleXY, 1, Smooth});
        k.push_back({t0 + 1.1f, "Silbato", P::ScaleXY, 1, Smooth});
        k.push_back({t0 + 1.35f, "Silbato", P::ScaleXY, 0, Smooth});
        for (int i = 0; i < 5; ++i)
            k.push_back(
                {t0 + 0.3f + 0.16f * static_cast<float>(i), "Silbato", P::RotationZ, i % 2 ? -10.f : 10.f, Smooth});
        k.push_back({t0 + 1.1f, "Silbato", P::RotationZ, 0});
    }
    return k;
}

// Out of sight, below the screen, until their turn.
constexpr float kDebajo = -12.f;

// The friends: out of sight until recess; standing still whenever their own hops rest.
std::vector<Key> FilasAmigos() {
    std::vector<Key> k{{0, "Amigos", P::PositionY, kDebajo, Hold}, {6.0f, "Amigos", P::PositionY, kCarrilAmigos, Hold}};
    for (const Amigo& a : kAmigos)
        k.push_back({0, std::string("Amigos/") + a.nombre + "/Dibujo", P::PositionY, a.altura, Hold});
    return k;
}

// The cousins bound in from beyond the fence, and later turn friendly.
std::vector<Key> FilasPrimos() {
    std::vector<Key> k{{0, "Primos", P::PositionY, kDebajo, Hold},
                       {12.8f, "Primos", P::PositionY, 0, Hold},
                       {12.8f, "Primos", P::PositionX, 7.f},
                       {13.9f, "Primos", P::PositionX, 0, Smooth}};
    for (const Primo& p : kPrimos)
        k.push_back({0, std::string("Primos/") + p.nombre + "/Dibujo", P::PositionY, 0, Hold});
    return k;
}
std::vector<Frame> CuadrosPrimos() {
    std::vector<Frame> f;
    for (const Primo& p : kPrimos) {
        const std::string d = std::string("Primos/") + p.nombre + "/Dibujo";
        f.push_back({0, d, std::string("story_primo_") + p.dibujo + "_malo"});
        f.push_back({20.0f, d, std::string("story_primo_") + p.dibujo + "_bueno"});
    }
    return f;
}

// Hearts pop: Tiko's at his idea, then everyone's.
std::vector<Key> FilasCorazones() {
    std::vector<Key> k;
    for (size_t i = 0; i < std::size(kCorazones); ++i) {
        const std::string c = "Corazones/Corazon" + std::to_string(i);
        const float t0 = i == 0 ? 19.2f : 21.2f + 0.15f * static_cast<float>(i);
        k.push_back({0, c, P::ScaleXY, 0, Hold});
        k.push_back({t0, c, P::ScaleXY, 0, Smooth});
        k.push_back({t0 + 0.3f, c, P::ScaleXY, 1.15f, Smooth});
        k.push_back({t0 + 0.5f, c, P::ScaleXY, 1, Smooth});
        k.push_back({t0 + 1.4f, c, P::ScaleXY, 1, Smooth});
        k.push_back({t0 + 1.7f, c, P::ScaleXY, 0});
        k.push_back({t0, c, P::PositionY, kCorazones[i][1], Smooth});
        k.push_back({t0 + 1.7f, c, P::PositionY, kCorazones[i][1] + 0.8f});
    }
    return k;
}

// The menu's clouds part at the start and close at the end, so the story runs into the menu. They
// cover the whole screen whatever its shape, so they keep a timeline of their own, beside the story's.
std::vector<Key> FilasNubes() {
    return {{0, "Nube", P::PositionX, 0, Smooth},
            {0.15f, "Nube", P::PositionX, 0, Smooth},
            {0.8f, "Nube", P::PositionX, -kFuera, Hold},
            {24.5f, "Nube", P::PositionX, kFuera, Smooth},
            {25.4f, "Nube", P::PositionX, 0, Hold}};
}

std::vector<kit::Call> Llamadas() {
    std::vector<kit::Call> c{
        {4.1f, "Sonar", {.text = "RisaTiko1"}},
        {5.45f, "SonarSilbato"},
        {6.0f, "ActivarAnimalesTiko"},
        {6.1f, "SonarAlegria"},
        {12.8f, "ActivarMalos"},
        {13.0f, "Sonar", {.text = "RisaPrimos"}},
        {13.2f, "DesactivarAnimalesTiko"},
        {13.6f, "Sonar", {.text = "Whoses"}},
        {14.4f, "Sonar", {.text = "Decepcion0"}},
        {15.4f, "Sonar", {.text = "RisaPrimos"}},
        {17.6f, "DesaActivarMalos"},
        {18.0f, "Sonar", {.text = "TikoEsperando"}},
        {19.2f, "Sonar", {.text = "Pop"}},
        {20.1f, "Sonar", {.text = "RisaTiko2"}},
        {20.3f, "Sonar", {.text = "Whoses"}},
        {21.2f, "ActivarAnimalesTiko"},
        {21.2f, "ActivarMalos"},
        {21.3f, "SonarAlegria"},
        {23.45f, "SonarSilbato"},
        {kDuracion, "CargarMenu"},
    };
    const std::vector<kit::Call> botes = BotesPelota();
    c.insert(c.end(), botes.begin(), botes.end());
    return c;
}

std::vector<Key> Filas() {
    std::vector<Key> k;
    for (auto parte : {FilasTiko(), FilasPelota(), FilasSilbato(), FilasAmigos(), FilasPrimos(), FilasCorazones()})
        k.insert(k.end(), parte.begin(), parte.end());
    return k;
}
std::vector<Frame> Cuadros() {
    std::vector<Frame> f = CuadrosTiko();
    const std::vector<Frame> primos = CuadrosPrimos();
    f.insert(f.end(), primos.begin(), primos.end());
    return f;
}

// ---------------------------------------------------------------- the actors' own animations

// Tiko at recess: two jumps and a laugh, over and over.
ControllerPtr RecreoTiko(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    c->State("Recreo", kit::Clip(e, {.name = "Recreo",
                                     .length = 2.4f,
                                     .loop = true,
                                     .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                              {0.3f, "Dibujo", P::PositionY, 0.5f, Smooth},
                                              {0.6f, "Dibujo", P::PositionY, 0, Smooth},
                                              {1.2f, "Dibujo", P::PositionY, 0, Smooth},
                                              {1.5f, "Dibujo", P::PositionY, 0.5f, Smooth},
                                              {1.8f, "Dibujo", P::PositionY, 0}},
                                     .frames = {{0, "Dibujo", "tiko_laugh"},
                                                {0.9f, "Dibujo", "tiko_neutral"},
                                                {1.2f, "Dibujo", "tiko_laugh"},
                                                {2.1f, "Dibujo", "tiko_wave"}},
                                     .calls = {{0.05f, "TikoRisa"}}}));
    return c;
}

// A friend hops along the parade.
ControllerPtr Saltitos(const Amigo& a) {
    auto c = std::make_shared<AnimatorController>();
    c->State("Saltitos", kit::Clip({.name = "Saltitos",
                                    .length = 0.5f,
                                    .loop = true,
                                    .keys = {{0, "Dibujo", P::PositionY, a.altura, Smooth},
                                             {0.25f, "Dibujo", P::PositionY, a.altura + a.salto, Smooth},
                                             {0.5f, "Dibujo", P::PositionY, a.altura},
                                             {0, "Dibujo", P::RotationZ, -4, Smooth},
                                             {0.25f, "Dibujo", P::RotationZ, 4, Smooth},
                                             {0.5f, "Dibujo", P::RotationZ, -4}}}));
    return c;
}

// The cousins' jumps: a plain bound, and Leo's with a somersault. The story starts each part-way.
ControllerPtr SaltosPrimo() {
    auto c = std::make_shared<AnimatorController>();
    c->Param("ActivarSalto", ParameterType::Trigger);
    c->State("Quieto", kit::Clip({.name = "Quieto", .length = 0.1f}));
    c->State("TikoSalto", kit::Clip({.name = "TikoSalto",
                                     .length = 0.7f,
                                     .loop = true,
                                     .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                              {0.35f, "Dibujo", P::PositionY, 1.0f, Smooth},
                                              {0.7f, "Dibujo", P::PositionY, 0},
                                              {0, "Dibujo", P::ScaleY, 0.9f, Smooth},
                                              {0.12f, "Dibujo", P::ScaleY, 1.05f, Smooth},
                                              {0.6f, "Dibujo", P::ScaleY, 1, Smooth},
                                              {0.7f, "Dibujo", P::ScaleY, 0.9f}}}));
    c->State("TikoPrimoMalo3Salto", kit::Clip({.name = "TikoPrimoMalo3Salto",
                                               .length = 1.0f,
                                               .loop = true,
                                               .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                                        {0.5f, "Dibujo", P::PositionY, 1.3f, Smooth},
                                                        {1.0f, "Dibujo", P::PositionY, 0},
                                                        {0.15f, "Dibujo", P::RotationZ, 0, Smooth},
                                                        {0.85f, "Dibujo", P::RotationZ, 360}}}));
    c->Default("Quieto");
    return c;
}

// ---------------------------------------------------------------- building the scene

void Tiko(Engine& e, GameObject& historia) {
    GameObject& tiko = kit::Empty(e, {.name = "TikoColegio", .position = {-9.5f, kSueloTiko}, .parent = &historia});
    kit::Sprite(e, {.name = "Dibujo",
                    .picture = "tiko_walk_1",
                    .scale = kEscalaTiko,
                    .layer = "Juego",
                    .order = 5,
                    .parent = &tiko});
    kit::Animate(tiko, {.controller = RecreoTiko(e), .enabled = false});
    tiko.AddComponent<TikoAnimations>();
}

void Amigos(Engine& e, GameObject& historia) {
    GameObject& carril = kit::Empty(e, {.name = "Amigos", .position = {0, kDebajo}, .parent = &historia});
    for (const Amigo& a : kAmigos) {
        GameObject& o = kit::Empty(e, {.name = a.nombre, .position = {a.x, 0}, .parent = &carril});
        const float lado = a.deLado ? -kEscalaAmigo : kEscalaAmigo;
        kit::Sprite(e, {.name = "Dibujo",
                        .picture = a.dibujo,
                        .position = {0, a.altura},
                        .scale = {lado, kEscalaAmigo},
                        .layer = "Juego",
                        .order = 8,
                        .parent = &o});
        kit::Animate(o, {.controller = Saltitos(a), .enabled = false});
        o.AddComponent<Rigidbody2D>();
        auto& paseo = o.AddComponent<MovimientoElementosMenu>();
        paseo._velocidad = {-kVelocidadAmigos, 0, 0};
        paseo._movimiento = true;
        paseo.SetEnabled(false);
    }
}

void Primos(Engine& e, GameObject& historia) {
    GameObject& grupo = kit::Empty(e, {.name = "Primos", .position = {0, kDebajo}, .parent = &historia});
    const ControllerPtr saltos = SaltosPrimo();
    for (const Primo& p : kPrimos) {
        GameObject& o = kit::Empty(e, {.name = p.nombre, .position = {p.x, kSueloTiko}, .parent = &grupo});
        kit::Sprite(e, {.name = "Dibujo",
                        .picture = std::string("story_primo_") + p.dibujo + "_malo",
                        .scale = kEscalaTiko,
                        .layer = "Juego",
                        .order = 4,
                        .parent = &o});
        kit::Animate(o, {.controller = saltos, .enabled = false});
    }
}

void Decorado(Engine& e, GameObject& historia) {
    kit::Sprite(e, {.name = "Pelota",
                    .picture = "story_ball",
                    .position = {-8.5f, kSueloPelota},
                    .scale = 0.55f,
                    .layer = "Juego",
                    .order = 9,
                    .parent = &historia});
    kit::Sprite(e, {.name = "Silbato",
                    .picture = "story_whistle",
                    .position = {2.0f, 1.1f},
                    .scale = 0,
                    .layer = "FX",
                    .parent = &historia});
    GameObject& corazones = kit::Empty(e, {.name = "Corazones", .parent = &historia});
    for (size_t i = 0; i < std::size(kCorazones); ++i)
        kit::Sprite(e, {.name = "Corazon" + std::to_string(i),
                        .picture = "story_heart",
                        .position = {kCorazones[i][0], kCorazones[i][1]},
                        .scale = 0,
                        .layer = "FX",
                        .order = static_cast<int>(i),
                        .parent = &corazones});
}

}  // namespace

void BuildCinematicaScene(Engine& e) {
    kit::Camera(e, {.background = Color::Hex("#a9d6fb")});
    kit::Empty(e, {.name = "InputManager"}).AddComponent<InputManager>();

    kit::Sprite(e, {.name = "Patio", .picture = "story_school", .layer = "Fondo", .coverWidth = 24});

    // The story manager's timeline is added first, so the actors' own animations, while they run, take
    // over what the timeline holds still for them. The whole cast shrinks to stay on narrower screens.
    GameObject& historia = kit::Empty(e, {.name = "CinematicaManager", .fitWidth = 15.6f});
    historia.AddComponent<CinematicaManager>();
    historia.AddComponent<SonidoElementoMenu>().escenario = -1;
    kit::Animate(
        historia,
        {.clip = kit::Clip(
             e, {.name = "Historia", .length = kDuracion, .keys = Filas(), .frames = Cuadros(), .calls = Llamadas()})});

    Decorado(e, historia);
    Tiko(e, historia);
    Primos(e, historia);
    Amigos(e, historia);

    GameObject& nubes = kit::Empty(e, {.name = "Nubes"});
    kit::Sprite(e,
                {.name = "Nube", .picture = "menu_transition_cloud", .scale = 2, .layer = "Encima", .parent = &nubes});
    kit::Animate(nubes, {.clip = kit::Clip({.name = "Cortina", .length = kDuracion, .keys = FilasNubes()})});

    // Hidden until a first tap anywhere; then a tap on it skips to the menu.
    kit::Button<BotonCinematica>(e, {.name = "BotonCinematica",
                                     .picture = "button_skip",
                                     .position = {7, 3.5f},
                                     .layer = "Encima",
                                     .order = 5,
                                     .box = {BotonCinematica::kLadoBoton, BotonCinematica::kLadoBoton},
                                     .visible = false,
                                     .edge = kit::Edge::Right,
                                     .edgeDistance = 1});
}

}  // namespace tiko
