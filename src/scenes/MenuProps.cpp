/*
 * Builds the living decoration of the menu: clouds, a Tiko and three critters on the main screen,
 * and on stages 0 to 4 the props that move by themselves and answer a tap. BuildMenuProps finds
 * the main screen and then runs one builder per stage, and Sitio looks up the stage object by its
 * number. A prop is an empty object with sprites as children, clips that reach those children by
 * name, and an animator that plays the clips. The link between parts is text: a child's name must
 * match the path in the keys, and a tap's answer must match a clip's name. Screens and stages must
 * therefore exist first.
 */
#include "scenes/MenuProps.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Capas.h"
#include "menu/BotonAnimacion.h"
#include "menu/BotonCaballito.h"
#include "menu/BotonCajaMagia.h"
#include "menu/BotonCajaPajaros.h"
#include "menu/BotonTambor.h"
#include "menu/BotonTobogan.h"
#include "menu/MovimientoElementosMenu.h"
#include "menu/SonidoElementoMenu.h"
#include "menu/StageAlignment.h"
#include "menu/TikoAnimations.h"
#include "menu/mov_nubes.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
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

// The stages below are numbered 0 to 4, so -1 cannot be mistaken for one of them.
constexpr int kPantallaPrincipal = -1;  // the stage number of the main screen, for the sounds

// A controller of named clips: the first is where it starts; each trigger of `disparos` plays the clip
// of the same name once and goes back to the first.
ControllerPtr Controlador(std::vector<ClipPtr> clips, std::vector<std::string> disparos = {}) {
    auto c = std::make_shared<AnimatorController>();
    for (const ClipPtr& clip : clips) c->State(clip->name, clip);
    // The list must hold at least one clip, since front() on an empty vector is undefined. Its
    // order matters for the same reason: the clip put first is the resting state here and the one
    // the others return to below.
    c->Default(clips.front()->name);
    for (const std::string& d : disparos) {
        // One string serves as the trigger's parameter and as the state it leads to, so each entry
        // of `disparos` must be spelled exactly like the name of one of the clips.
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
    // The picture is a child of its own so that the clips can move and squash it while the object
    // that holds it stays at its position. The keys find it by the name "Dibujo", so renaming it
    // here means renaming it in both clips.
    kit::Sprite(e, {.name = "Dibujo", .picture = "tiko_neutral", .layer = "Juego", .parent = &tiko});
    // A twelve-second loop: three bobs of two seconds, a rest from 6 to 9, then one more bob with
    // a slower fall from 10 to 12. The laugh shows from 2.9 to 3.8 and the thinking face from 7 to
    // 8.8, with each sound call 0.05 s after its picture. Height and picture end as they began, so
    // the loop joins without a jump.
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
    // The jump peaks at 0.3 s, lands at 0.6 and ends with a small squash. It must finish with
    // height 0, scale 1 and the neutral picture, because Neutro follows it and has no scale key
    // that would put a leftover squash right.
    auto saltar = kit::Clip(e, {.name = "Saltar",
                                .length = 0.9f,
                                .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                         {0.3f, "Dibujo", P::PositionY, 0.7f, Smooth},
                                         {0.6f, "Dibujo", P::PositionY, 0, Smooth},
                                         {0.7f, "Dibujo", P::ScaleY, 0.9f, Smooth},
                                         {0.9f, "Dibujo", P::ScaleY, 1}},
                                .frames = {{0, "Dibujo", "tiko_laugh"}, {0.85f, "Dibujo", "tiko_neutral"}},
                                .calls = {{0.05f, "TikoRisa"}}});
    // Neutro goes first because Controlador takes the first clip as the resting state. The trigger
    // "Saltar" is the same word that BotonAnimacion is given below.
    kit::Animate(tiko, {.controller = Controlador({neutro, saltar}, {"Saltar"})});
    tiko.AddComponent<TikoAnimations>().escenario = kPantallaPrincipal;
    tiko.AddComponent<BotonAnimacion>().nombreElementoAnimacion = "Saltar";
}

// The critters, each walking or flying along its own lane and coming round again.
struct Bicho {
    // Names the moving object and, with "Carril" in front, the lane that holds it: Mariposa hangs
    // under CarrilMariposa.
    const char* nombre;
    const char* dibujo;   // its first frame; "_2" its second, when it flaps
    float carril;         // the lane's height
    float desde;          // where it is when the menu opens
    // Kept positive in the table; Bichos turns the sign when it hands the speed over.
    float velocidad;      // to the left, units per second
    float escala;         // negative: drawn facing right
    float bote, periodo;  // its bob (or flight) up and down
    bool aletea;
};
// The values are matched to the fields of Bicho by position, and most are plain floats, so
// reordering the fields would shift the numbers without an error from the compiler.
constexpr Bicho kBichos[] = {
    {"Mariposa", "menu_butterfly", 1.15f, 5.f, 1.2f, 1.f, 0.35f, 1.6f, true},
    {"Mariquita", "menu_ladybug", -4.0f, 2.5f, 0.6f, 1.f, 0.04f, 0.3f, false},
    {"Caracol", "menu_snail", -2.55f, -1.f, 0.35f, -0.9f, 0.03f, 1.2f, false},
};

// Three nested objects share the movement so that none overwrites another: the lane holds the
// height, the critter inside it carries the horizontal travel, and the picture inside the critter
// does the bobbing. Since the bob is a local height, the clip can start and end at 0 whatever lane
// it runs in.
void Bichos(Engine& e, GameObject& pantalla) {
    for (const Bicho& b : kBichos) {
        GameObject& carril =
            kit::Empty(e, {.name = std::string("Carril") + b.nombre, .position = {0, b.carril}, .parent = &pantalla});
        GameObject& bicho = kit::Empty(e, {.name = b.nombre, .position = {b.desde, 0}, .parent = &carril});
        // Flapping critters have two numbered pictures and the rest a single one without a number,
        // so the butterfly starts as "menu_butterfly_1" and the ladybug as plain "menu_ladybug".
        const std::string primero = b.aletea ? std::string(b.dibujo) + "_1" : b.dibujo;
        // Just the horizontal scale keeps the sign, so a negative value mirrors the picture
        // without turning it upside down: the snail's -0.9 becomes -0.9 across and 0.9 up.
        kit::Sprite(e, {.name = "Dibujo",
                        .picture = primero,
                        .scale = {b.escala, std::abs(b.escala)},
                        .layer = "Default",
                        .order = 3,
                        .parent = &bicho});
        // Eight wing frames share one bob, "_1" on even steps and "_2" on odd ones. For the
        // butterfly's 1.6 s that is a change every 0.2 s. The count has to stay even, or the loop
        // would show the same wing position twice where it joins. For a critter that does not flap
        // the list stays empty and the picture never changes.
        std::vector<Frame> cuadros;
        if (b.aletea)
            for (int i = 0; i < 8; ++i)
                cuadros.push_back(
                    {b.periodo * static_cast<float>(i) / 8.f, "Dibujo", std::string(b.dibujo) + (i % 2 ? "_2" : "_1")});
        // Up to `bote` at half the period and back to 0 at its end, so the bob repeats smoothly at
        // any period in the table.
        kit::Animate(bicho, {.clip = kit::Clip(e, {.name = "Paseo",
                                                   .length = b.periodo,
                                                   .loop = true,
                                                   .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                                            {b.periodo * 0.5f, "Dibujo", P::PositionY, b.bote, Smooth},
                                                            {b.periodo, "Dibujo", P::PositionY, 0}},
                                                   .frames = cuadros})});
        bicho.AddComponent<Rigidbody2D>();
        auto& paseo = bicho.AddComponent<MovimientoElementosMenu>();
        // Left is negative x, hence the sign: the butterfly's 1.2 becomes -1.2 units per second.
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
    // The temporary list lives as long as the loop, so taking its clouds by reference is sound.
    // kit::Sprite gives back the object it made, which is how the drifting component lands on the
    // cloud itself.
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

// ---------------------------------------------------------------- the stages

// Each prop sits in the band under the games (its touch area below theirs, at every screen shape) and
// plays two layers: what it does by itself (layer 0) and how it answers a tap (layer 1, then still).
// Positions are from the stage's view centre, for a 16-unit view; the stages spread them on wider
// screens and gather them on narrower ones.
constexpr float kCentroVista = -8.f;  // a stage object stands at its view's right edge

// Where a prop goes. `posicion.x` counts from the centre of the view and not from the stage
// object; Sitio makes the conversion, so the numbers in the builders can be read as places on a
// 16-unit screen running from -8 to 8.
struct Lugar {
    int escenario;
    const char* nombre;
    Vec3 posicion;
    float escala = 1;
};

// The prop's place on its stage, spread with the screen's width.
GameObject& Sitio(Engine& e, const Lugar& l) {
    // The number becomes a name, 0 giving "Stage0", so the stages must already be in the scene
    // under those names when the props are built.
    GameObject* stage = e.Find("Stage" + std::to_string(l.escenario));
    // The stage object stands 8 units right of the view's centre, so that much is taken off x: the
    // birdhouse at 5.0 gets a local x of -3, and the magic box at -2.6 gets -10.6. Height and
    // depth pass through unchanged. The scale goes on this object and so applies to all that hangs
    // from it.
    GameObject& o = kit::Empty(e, {.name = l.nombre,
                                   .position = {kCentroVista + l.posicion.x, l.posicion.y, l.posicion.z},
                                   .scale = l.escala,
                                   .parent = stage});
    o.AddComponent<StageAlignment>();
    return o;
}

// Two layers: what the prop does by itself, and its answers to taps, each played once on its trigger.
ControllerPtr DosCapas(ClipPtr solo, std::vector<ClipPtr> respuestas) {
    // Layer 0 holds a single state with no way out of it, so a tap does not interrupt the prop's
    // own loop; the answer runs beside it on layer 1. Clips meant to overlap are best kept to
    // different properties or different objects, as the slide and the crab do.
    auto c = std::make_shared<AnimatorController>();
    c->State(solo->name, solo);
    // Quieto has no keys, so while layer 1 rests there it has nothing to write over the parts that
    // layer 0 is moving.
    c->State("Quieto", kit::Clip({.name = "Quieto", .length = 0.1f}), 1);
    for (const ClipPtr& r : respuestas) {
        c->State(r->name, r, 1);
        // The clip's own name is both state and trigger. Whatever name the tap component is given
        // must therefore be the name of a clip in `respuestas`.
        c->OnTrigger(r->name, r->name, 1);
        c->AfterClip(r->name, "Quieto", 1);
    }
    c->Default("Quieto", 1);
    return c;
}
// A loop with no keys, for props that stay still until they are tapped. DosCapas reads the name of
// its first clip, so it needs a real clip there and a null pointer would not do.
ClipPtr Nada() {
    return kit::Clip({.name = "Nada", .length = 1.f, .loop = true});
}

// A touch area of the prop's own, and the sounds its animations mark, heard from its stage only.
void Tocable(GameObject& o, int escenario, Vec2 caja, Vec2 centro = {}) {
    // With the default `centro` the box sits on the object's origin; a prop whose picture is not
    // centred passes a shift, as the birdhouse does with 0.1 upwards.
    kit::BoxArea(o, {.size = caja, .offset = centro});
    o.SetLayer(Capas::Botones);
    o.AddComponent<SonidoElementoMenu>().escenario = escenario;
}

// `respuesta` has to be the name of a clip that the same object's controller holds as an answer,
// because DosCapas names its triggers after the clips. The object also needs its animator, which
// the builders add separately with kit::Animate.
BotonAnimacion& AlTocar(GameObject& o, const char* respuesta) {
    auto& b = o.AddComponent<BotonAnimacion>();
    b.nombreElementoAnimacion = respuesta;
    return b;
}

// Makes one of two effects. Without `seguido` it is a single burst in which `cuantas` is the
// number of pieces, thrown fast and pulled down hard. With `seguido` it is a loop in which
// `cuantas` is a rate per second, slow and light, fit for a trail. The result refers to a
// component on the new child object, and callers store its address, so that child must stay alive
// as long as the button that uses it.
ParticleSystem& Chispas(Engine& e, GameObject& padre, const char* nombre, Vec3 donde, std::vector<Color> colores,
                        bool estrellas, int cuantas, bool seguido = false) {
    GameObject& o = kit::Empty(e, {.name = nombre, .position = donde, .parent = &padre});
    auto& ps = o.AddComponent<ParticleSystem>();
    ParticleSettings& s = ps.settings;
    s.duration = seguido ? 1.f : 0.5f;
    s.loop = seguido;
    // The same number means different things here. The feathers' 12 all appear at time 0, while
    // the slide trail's 24 are spread over each second; with lives of 0.4 to 0.9 s, that keeps
    // between about 10 and 22 sparkles in the air.
    if (seguido)
        s.ratePerSecond = static_cast<float>(cuantas);
    else
        s.bursts = {{0, cuantas}};
    s.lifetimeMin = 0.4f, s.lifetimeMax = 0.9f;
    s.speedMin = seguido ? 0.3f : 1.5f, s.speedMax = seguido ? 0.8f : 3.2f;
    s.sizeMin = 0.1f, s.sizeMax = 0.24f;
    s.spreadDegrees = 360;
    s.gravity = seguido ? 0.5f : 2.f;
    s.colors = std::move(colores);
    s.sprites = {e.assets().GetSprite(estrellas ? "star" : "menu_bubble")};
    ps.sortingLayer = "FX";
    return ps;
}

// A walking cycle: frames `a` and `b` every quarter second from `desde` to `hasta`.
void Pasos(std::vector<Frame>& f, const std::string& ruta, float desde, float hasta) {
    // Adds to the frames already in `f`. The end is left out, because the caller puts its own
    // picture there: from 1.5 to 2.5 this gives walk_1, walk_2, walk_1, walk_2 at 1.5, 1.75, 2.0
    // and 2.25. The small margin stops a time that rounding left just under `hasta` from adding
    // one step too many.
    int i = 0;
    for (float t = desde; t < hasta - 1e-3f; t += 0.25f, ++i)
        f.push_back({t, ruta, i % 2 ? "tiko_walk_2" : "tiko_walk_1"});
}

// A Tiko of a stage: his own sounds from that stage only, and a jump for joy when tapped.
GameObject& TikoDeEscenario(Engine& e, GameObject& sitio, int escenario, const char* nombre, float escala) {
    // The caller has to finish the job with kit::Animate and a controller that includes SaltoTiko,
    // as the meadow, the beach and the night do; without it the tap asks for a "Saltar" that is
    // not there. The object keeps scale 1 and just the picture is scaled, so positions keyed on
    // the object are in the units of its place.
    GameObject& tiko = kit::Empty(e, {.name = nombre, .parent = &sitio});
    kit::Sprite(
        e,
        {.name = "Dibujo", .picture = "tiko_neutral", .scale = escala, .layer = "Juego", .order = 5, .parent = &tiko});
    // The picture's scale does not reach this object, so the touch box has to be scaled by hand:
    // at 0.6 it is 1.2 wide and 1.56 high.
    Tocable(tiko, escenario, {2.f * escala, 2.6f * escala});
    tiko.AddComponent<TikoAnimations>().escenario = escenario;
    AlTocar(tiko, "Saltar");
    return tiko;
}
ClipPtr SaltoTiko(Engine& e) {
    // The name must stay "Saltar", which is what TikoDeEscenario asks for on a tap. No scale is
    // keyed, so the clip suits a Tiko of any size; adding a squash would need his scale passed in.
    return kit::Clip(e, {.name = "Saltar",
                         .length = 0.8f,
                         .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                  {0.3f, "Dibujo", P::PositionY, 0.55f, Smooth},
                                  {0.6f, "Dibujo", P::PositionY, 0}},
                         .frames = {{0, "Dibujo", "tiko_laugh"}, {0.75f, "Dibujo", "tiko_neutral"}},
                         .calls = {{0.05f, "TikoRisa"}}});
}

// ---- the meadow: Tiko strolls, stops for an apple and a laugh, and strolls back; a birdhouse whose
// birds fly out when it is tapped.
void Prado(Engine& e) {
    constexpr int s = 0;
    GameObject& paseo = Sitio(e, {s, "PaseoPrado", {-1.0f, -2.95f}});
    GameObject& tiko = TikoDeEscenario(e, paseo, s, "TikoPrado", 0.6f);
    // The two walks fill 0 to 4.5 and 8 to 12.5, eighteen steps each, and the standing pictures
    // fill the gaps. They are appended afterwards, so the list is not in time order: the frame at
    // 4.5 comes after the one at 12.25.
    std::vector<Frame> cuadros;
    Pasos(cuadros, "Dibujo", 0, 4.5f);
    Pasos(cuadros, "Dibujo", 8.f, 12.5f);
    const Frame quieto[] = {{4.5f, "Dibujo", "tiko_neutral"},  {5.f, "Dibujo", "tiko_eat"},
                            {6.6f, "Dibujo", "tiko_laugh"},    {7.4f, "Dibujo", "tiko_neutral"},
                            {12.5f, "Dibujo", "tiko_neutral"}, {13.f, "Dibujo", "tiko_wave"},
                            {14.5f, "Dibujo", "tiko_neutral"}};
    cuadros.insert(cuadros.end(), std::begin(quieto), std::end(quieto));
    // The empty path is Tiko's own object, so his touch area strolls with him. He goes from -2 to
    // 2.2 in 4.5 s, holds there to eat and laugh, returns from 8 to 12.5 and waits at -2 until 16,
    // where the loop starts from the same spot. The picture is mirrored for the way back; its 0.6
    // must equal the scale given to TikoDeEscenario, or he would change width.
    auto solo = kit::Clip(e, {.name = "Paseo",
                              .length = 16.f,
                              .loop = true,
                              .keys = {{0, "", P::PositionX, -2.f, Smooth},
                                       {4.5f, "", P::PositionX, 2.2f, Hold},
                                       {8.f, "", P::PositionX, 2.2f, Smooth},
                                       {12.5f, "", P::PositionX, -2.f, Hold},
                                       {0, "Dibujo", P::ScaleX, 0.6f, Hold},
                                       {8.f, "Dibujo", P::ScaleX, -0.6f, Hold},
                                       {12.5f, "Dibujo", P::ScaleX, 0.6f, Hold}},
                              .frames = cuadros,
                              .calls = {{5.1f, "TikoComiendo"}, {6.65f, "TikoRisa"}}});
    kit::Animate(tiko, {.controller = DosCapas(solo, {SaltoTiko(e)})});

    GameObject& casa = Sitio(e, {s, "CasitaPajaros", {5.0f, -3.2f}});
    kit::Sprite(e, {.name = "Casita", .picture = "menu_birdhouse", .layer = "Juego", .order = 2, .parent = &casa});
    // The draw orders make the birds seem to come out of the house: the walls are at 2, the birds
    // at 3 and the roof at 4. The height 0.9 is also the first and last roof key below, so a
    // change here must be made there too.
    kit::Sprite(e, {.name = "Tejado",
                    .picture = "menu_birdhouse_roof",
                    .position = {0, 0.9f},
                    .layer = "Juego",
                    .order = 4,
                    .parent = &casa});
    const char* pajaros[] = {"contar_bird_songbird_blue", "contar_bird_songbird_red", "contar_bird_songbird_green"};
    // Each bird's flight: out of the door, round an arc of its own, and home again.
    const float vuelo[][2] = {{-1.3f, 1.6f}, {0.2f, 2.1f}, {1.2f, 1.5f}};
    // The roof lifts and tilts in 0.25 s, stays open until 2.6 and is shut by 2.9. The last bird
    // is home at 2.55, so the lid closes behind it and still within the three-second clip.
    std::vector<Key> teclas{{0, "Tejado", P::PositionY, 0.9f, Smooth},     {0.25f, "Tejado", P::PositionY, 1.25f, Hold},
                            {2.6f, "Tejado", P::PositionY, 1.25f, Smooth}, {2.9f, "Tejado", P::PositionY, 0.9f},
                            {0, "Tejado", P::RotationZ, 0, Smooth},        {0.25f, "Tejado", P::RotationZ, 25, Hold},
                            {2.6f, "Tejado", P::RotationZ, 25, Smooth},    {2.9f, "Tejado", P::RotationZ, 0}};
    std::vector<Frame> aleteos;
    for (int i = 0; i < 3; ++i) {
        const std::string p = "Pajaro" + std::to_string(i);
        // Scale 0 keeps the bird out of sight until its flight, and the height 0.32 is where that
        // flight starts and ends.
        kit::Sprite(e, {.name = p,
                        .picture = std::string(pajaros[i]) + "_1",
                        .position = {0, 0.32f},
                        .scale = 0,
                        .layer = "Juego",
                        .order = 3,
                        .parent = &casa});
        // The birds leave 0.15 s apart, at 0.25, 0.40 and 0.55, the first just as the roof is
        // fully open. Each is out for two seconds, so they return at 2.25, 2.40 and 2.55. More
        // birds or a longer gap would need the roof's 2.6 moved as well.
        const float t0 = 0.25f + 0.15f * static_cast<float>(i);
        // Held scale keys make the bird appear at full size and vanish at once, with no growing.
        // The path has three legs: the first bird goes from (0, 0.32) to (-1.3, 1.6), on to
        // (-0.78, 1.9) and back to (0, 0.32).
        teclas.insert(teclas.end(), {{0, p, P::ScaleXY, 0, Hold},
                                     {t0, p, P::ScaleXY, 0.55f, Hold},
                                     {t0 + 2.f, p, P::ScaleXY, 0, Hold},
                                     {t0, p, P::PositionX, 0, Smooth},
                                     {t0 + 0.7f, p, P::PositionX, vuelo[i][0], Smooth},
                                     {t0 + 1.3f, p, P::PositionX, vuelo[i][0] * 0.6f, Smooth},
                                     {t0 + 2.f, p, P::PositionX, 0},
                                     {t0, p, P::PositionY, 0.32f, Smooth},
                                     {t0 + 0.7f, p, P::PositionY, vuelo[i][1], Smooth},
                                     {t0 + 1.3f, p, P::PositionY, vuelo[i][1] + 0.3f, Smooth},
                                     {t0 + 2.f, p, P::PositionY, 0.32f}});
        // Sixteen wing beats of 0.125 s cover exactly the two seconds of the flight, the last
        // starting at t0 + 1.875. If the flight's length changes, this count must follow.
        for (int k = 0; k < 16; ++k)
            aleteos.push_back(
                {t0 + 0.125f * static_cast<float>(k), p, std::string(pajaros[i]) + (k % 2 ? "_2" : "_1")});
    }
    auto magia = kit::Clip(e, {.name = "HacerMagia",
                               .length = 3.f,
                               .keys = teclas,
                               .frames = aleteos,
                               .calls = {{0.2f, "ActivarParticulasMagia"},
                                         {0.25f, "Sonar", {.text = "Aleteo"}},
                                         {0.4f, "Sonar", {.text = "Pio"}},
                                         {0.75f, "Sonar", {.text = "Pio"}},
                                         {1.1f, "Sonar", {.text = "Pio"}},
                                         {1.2f, "DesactivarParticulasMagia"},
                                         {2.3f, "Sonar", {.text = "Aleteo"}}}});
    Tocable(casa, s, {1.3f, 1.8f}, {0, 0.1f});
    // This prop has no BotonAnimacion: BotonCajaPajaros takes its place and is handed the animator
    // and both particle effects. All three have to be set here, after the sprites that the clips
    // move have been made.
    auto& caja = casa.AddComponent<BotonCajaPajaros>();
    caja._anim = &kit::Animate(casa, {.controller = DosCapas(Nada(), {magia})});
    caja._particulas = &Chispas(e, casa, "Plumas", {0, 0.4f}, {Color::White(), Color::Hex("#bde0fe")}, true, 12);
    caja._particulas2 = &Chispas(e, casa, "Brillos", {0, 0.6f}, {Color::Hex("#ffe066")}, true, 8);
}

// ---- the town: Tiko waits at the top of the slide and, tapped, slides down in a trail of sparkles and
// climbs up again; a bus that honks.
void Pueblo(Engine& e) {
    constexpr int s = 1;
    // The 1.25 applies to the slide and to Tiko on it alike, so his picture's 0.4 shows as 0.5.
    // Keys and particle positions below are in these enlarged units.
    GameObject& sitio = Sitio(e, {s, "Tobogan", {-1.9f, -2.15f}, 1.25f});
    kit::Sprite(
        e, {.name = "Rampa", .picture = "menu_slide", .scale = 0.85f, .layer = "Juego", .order = 2, .parent = &sitio});
    // This Tiko has no animator or touch area of his own: the whole slide takes the tap and its
    // animator moves him, which is why the paths below start with his name. His position must
    // equal the first and last keys of Deslizar, or he would jump when it starts.
    GameObject& tiko = kit::Empty(e, {.name = "TikoTobogan", .position = {-0.38f, 0.62f}, .parent = &sitio});
    kit::Sprite(
        e, {.name = "Dibujo", .picture = "tiko_neutral", .scale = 0.4f, .layer = "Juego", .order = 3, .parent = &tiko});
    const std::string t = "TikoTobogan";
    std::vector<Frame> cuadros{{0, t + "/Dibujo", "tiko_laugh"}};
    Pasos(cuadros, t + "/Dibujo", 1.5f, 2.5f);
    cuadros.push_back({2.5f, t + "/Dibujo", "tiko_neutral"});
    // He slides to the foot by 1.05 s, leaning 30 degrees until 1.0, makes a small hop that lands
    // at 1.4, walks back to x -0.5 by 2.5 and climbs to the top by 3.2. The calls follow that
    // path: the trail is on from 0.2 to 1.0 and the burst comes at 1.05, as he touches the ground.
    auto deslizar =
        kit::Clip(e, {.name = "Deslizar",
                      .length = 3.2f,
                      .keys = {{0, t, P::PositionX, -0.38f, Smooth},     {0.25f, t, P::PositionX, -0.2f},
                               {0.55f, t, P::PositionX, 0.12f},          {0.8f, t, P::PositionX, 0.4f},
                               {1.05f, t, P::PositionX, 0.78f, Smooth},  {1.4f, t, P::PositionX, 0.95f, Smooth},
                               {2.5f, t, P::PositionX, -0.5f, Smooth},   {3.2f, t, P::PositionX, -0.38f},
                               {0, t, P::PositionY, 0.62f, Smooth},      {0.25f, t, P::PositionY, 0.55f},
                               {0.55f, t, P::PositionY, 0.2f},           {0.8f, t, P::PositionY, -0.12f},
                               {1.05f, t, P::PositionY, -0.22f, Smooth}, {1.25f, t, P::PositionY, 0.05f, Smooth},
                               {1.4f, t, P::PositionY, -0.22f, Smooth},  {2.5f, t, P::PositionY, -0.22f, Smooth},
                               {3.2f, t, P::PositionY, 0.62f},           {0, t, P::RotationZ, 0, Smooth},
                               {0.25f, t, P::RotationZ, -30, Hold},      {1.0f, t, P::RotationZ, 0}},
                      .frames = cuadros,
                      .calls = {{0.2f, "ActivarParticulasTobogan"},
                                {0.2f, "Sonar", {.text = "Deslizar"}},
                                {1.0f, "DesactivarParticulasTobogan"},
                                {1.05f, "ActivarExplosion"},
                                {1.1f, "PlayAlegria"}}});
    // The idle bob moves the picture inside TikoTobogan while Deslizar moves TikoTobogan itself,
    // so the two layers can run together without writing the same value.
    auto espera = kit::Clip({.name = "Espera",
                             .length = 2.f,
                             .loop = true,
                             .keys = {{0, t + "/Dibujo", P::PositionY, 0, Smooth},
                                      {1.f, t + "/Dibujo", P::PositionY, 0.06f, Smooth},
                                      {2.f, t + "/Dibujo", P::PositionY, 0}}});
    Tocable(sitio, s, {1.6f, 1.0f}, {0, -0.3f});
    AlTocar(sitio, "Deslizar");
    kit::Animate(sitio, {.controller = DosCapas(espera, {deslizar})});
    auto& tobogan = sitio.AddComponent<BotonTobogan>();
    tobogan._particulas =
        &Chispas(e, sitio, "Explosion", {0.75f, -0.5f}, {Color::Hex("#ffd60a"), Color::White()}, true, 14);
    // The trail hangs from Tiko so that it travels down with him, while the burst above hangs from
    // the slide and waits at its foot, near the x of 0.78 where he arrives. This is the one effect
    // made with `seguido`, so its 24 is a rate per second.
    tobogan._particulasTobogan =
        &Chispas(e, tiko, "Estela", {0, -0.3f}, {Color::Hex("#fff3b0"), Color::White()}, true, 24, true);

    GameObject& bus = Sitio(e, {s, "Autobus", {3.4f, -3.4f}});
    kit::Sprite(e,
                {.name = "Dibujo", .picture = "menu_bus", .scale = 0.9f, .layer = "Juego", .order = 2, .parent = &bus});
    auto motor = kit::Clip({.name = "Motor",
                            .length = 0.3f,
                            .loop = true,
                            .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                     {0.15f, "Dibujo", P::PositionY, 0.025f, Smooth},
                                     {0.3f, "Dibujo", P::PositionY, 0}}});
    // The squash is measured from 0.9, the scale the bus is drawn at, and ends there; resizing the
    // bus means changing these scale keys too. The key at time 0 stands last in the list, though
    // it is the first of its track.
    auto pitar = kit::Clip({.name = "Pitar",
                            .length = 0.9f,
                            .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                     {0.2f, "Dibujo", P::PositionY, 0.3f, Smooth},
                                     {0.4f, "Dibujo", P::PositionY, 0, Smooth},
                                     {0.5f, "Dibujo", P::ScaleY, 0.8f, Smooth},
                                     {0.7f, "Dibujo", P::ScaleY, 0.95f, Smooth},
                                     {0.9f, "Dibujo", P::ScaleY, 0.9f},
                                     {0, "Dibujo", P::ScaleY, 0.9f, Smooth}},
                            .calls = {{0.02f, "Sonar", {.text = "BocinaBus"}}}});
    Tocable(bus, s, {2.4f, 1.1f});
    AlTocar(bus, "Pitar");
    kit::Animate(bus, {.controller = DosCapas(motor, {pitar})});
}

// ---- the orchard: Tiko on a rocking horse, who gallops when tapped and gets his breath back after;
// an apple with a worm that pops out to say hello.
void Huerto(Engine& e) {
    constexpr int s = 2;
    // Shared by the picture and the breathing keys, so the rider swells from his real size and
    // comes back to it.
    constexpr float kJinete = 0.5f;  // the rider's scale
    GameObject& caballito = Sitio(e, {s, "Caballito", {-2.6f, -2.95f}});
    // The turning point lies 0.7 below the prop's centre, with horse and rider placed above it, so
    // turning this object rocks them about the foot instead of spinning them round their middle.
    GameObject& balancin = kit::Empty(e, {.name = "Balancin", .position = {0, -0.7f}, .parent = &caballito});
    kit::Sprite(e, {.name = "Caballo",
                    .picture = "menu_rocking_horse",
                    .position = {0, 0.75f},
                    .scale = 1.f,
                    .layer = "Juego",
                    .order = 2,
                    .parent = &balancin});
    GameObject& jinete = kit::Empty(e, {.name = "TikoFruta", .position = {-0.05f, 1.5f}, .parent = &balancin});
    kit::Sprite(e, {.name = "Dibujo",
                    .picture = "tiko_neutral",
                    .scale = kJinete,
                    .layer = "Juego",
                    .order = 3,
                    .parent = &jinete});
    jinete.AddComponent<TikoAnimations>().escenario = s;
    // Keys just the picture's height and sets no picture, so this loop does not undo the laugh
    // that Galopar puts on the same sprite from the horse's animator.
    auto neutro = kit::Clip({.name = "Neutro",
                             .length = 3.f,
                             .loop = true,
                             .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                      {1.5f, "Dibujo", P::PositionY, 0.05f, Smooth},
                                      {3.f, "Dibujo", P::PositionY, 0}}});
    // Two deep breaths to 0.55 and a shallower one to 0.535, each back to 0.5. The neutral picture
    // returns at 1.9, inside the clip, because Neutro has no frame that would restore it.
    auto respira = kit::Clip(e, {.name = "TikoFrutaRespirando",
                                 .length = 2.f,
                                 .keys = {{0, "Dibujo", P::ScaleY, kJinete, Smooth},
                                          {0.25f, "Dibujo", P::ScaleY, kJinete * 1.1f, Smooth},
                                          {0.5f, "Dibujo", P::ScaleY, kJinete, Smooth},
                                          {0.75f, "Dibujo", P::ScaleY, kJinete * 1.1f, Smooth},
                                          {1.f, "Dibujo", P::ScaleY, kJinete, Smooth},
                                          {1.25f, "Dibujo", P::ScaleY, kJinete * 1.07f, Smooth},
                                          {1.5f, "Dibujo", P::ScaleY, kJinete}},
                                 .frames = {{0, "Dibujo", "tiko_think"}, {1.9f, "Dibujo", "tiko_neutral"}}});
    auto animJinete = std::make_shared<AnimatorController>();
    // Neither state has a trigger or a follow-up here, so the change between them has to be asked
    // for from outside, through the animator that the horse's button receives below.
    animJinete->State("Neutro", neutro).State("TikoFrutaRespirando", respira).Default("Neutro");
    auto& caballo = caballito.AddComponent<BotonCaballito>();
    std::vector<Key> vaiven;
    // Seven keys 0.33 s apart swing between -12 and 14 degrees: -12 at 0, 14 at 0.33 and so on.
    // The seventh, at 1.98, is forced to 0 so that the horse stops upright and is not left
    // leaning.
    for (int i = 0; i <= 6; ++i)
        vaiven.push_back(
            {0.33f * static_cast<float>(i), "Balancin", P::RotationZ, i == 6 ? 0.f : (i % 2 ? 14.f : -12.f), Smooth});
    // The rocking is over by 2 s, but the clip runs on to 4.4 to leave room for the rider's rest.
    // TikoRespira comes at 2.1 and TikoParado at 4.3, so the two-second breathing clip fits
    // between them; lengthening that clip means moving the second call. The frames need the full
    // path because this animator sits on the horse, two levels above the rider.
    auto galopar = kit::Clip(e, {.name = "Galopar",
                                 .length = 4.4f,
                                 .keys = vaiven,
                                 .frames = {{0, "Balancin/TikoFruta/Dibujo", "tiko_laugh"},
                                            {2.f, "Balancin/TikoFruta/Dibujo", "tiko_neutral"}},
                                 .calls = {{0.f, "Sonar", {.text = "Galope"}},
                                           {0.3f, "Sonar", {.text = "RisaTiko1"}},
                                           {1.f, "Sonar", {.text = "Galope"}},
                                           {2.1f, "TikoRespira"},
                                           {4.3f, "TikoParado"}}});
    Tocable(caballito, s, {2.f, 1.3f}, {0, -0.15f});
    AlTocar(caballito, "Galopar");
    kit::Animate(caballito, {.controller = DosCapas(Nada(), {galopar})});
    // This is the rider's animator, separate from the one the horse got just above, so he can
    // breathe while Galopar is still playing.
    caballo._animTiko = &kit::Animate(jinete, {.controller = animJinete});

    GameObject& manzana = Sitio(e, {s, "Manzana", {4.4f, -3.45f}});
    // The worm is drawn at 1 and the apple at 2, so at rest it hides behind the fruit and shows
    // when it rises.
    kit::Sprite(e, {.name = "Gusano",
                    .picture = "menu_worm",
                    .position = {0.08f, 0},
                    .scale = 0.6f,
                    .layer = "Juego",
                    .order = 1,
                    .parent = &manzana});
    kit::Sprite(
        e,
        {.name = "Dibujo", .picture = "fruit_apple", .scale = 0.42f, .layer = "Juego", .order = 2, .parent = &manzana});
    // The worm is up by 0.3 s, sways 12 degrees to either side until 1.5 and is down again at 2.2,
    // while the apple is squeezed from 0.42 to 0.37 and back. The name "Gusano" does three jobs
    // here, as clip, as child path and as sound, so a rename has to treat each separately.
    auto gusano = kit::Clip({.name = "Gusano",
                             .length = 2.2f,
                             .keys = {{0, "Gusano", P::PositionY, 0, Smooth},
                                      {0.3f, "Gusano", P::PositionY, 0.62f, Smooth},
                                      {1.8f, "Gusano", P::PositionY, 0.62f, Smooth},
                                      {2.2f, "Gusano", P::PositionY, 0},
                                      {0.3f, "Gusano", P::RotationZ, 0, Smooth},
                                      {0.6f, "Gusano", P::RotationZ, 12, Smooth},
                                      {0.9f, "Gusano", P::RotationZ, -12, Smooth},
                                      {1.2f, "Gusano", P::RotationZ, 12, Smooth},
                                      {1.5f, "Gusano", P::RotationZ, 0},
                                      {0, "Dibujo", P::ScaleY, 0.42f, Smooth},
                                      {0.1f, "Dibujo", P::ScaleY, 0.37f, Smooth},
                                      {0.3f, "Dibujo", P::ScaleY, 0.42f}},
                             .calls = {{0.05f, "Sonar", {.text = "Gusano"}}}});
    Tocable(manzana, s, {1.2f, 1.2f});
    AlTocar(manzana, "Gusano");
    kit::Animate(manzana, {.controller = DosCapas(Nada(), {gusano})});
}

// ---- the beach: coconut bongos that play three beats; Tiko blowing bubbles; a crab that snaps hello.
void Playa(Engine& e) {
    constexpr int s = 3;
    GameObject& tambor = Sitio(e, {s, "Tambor", {-2.6f, -3.35f}});
    kit::Sprite(e, {.name = "Dibujo",
                    .picture = "menu_coconut_drum",
                    .scale = 1.15f,
                    .layer = "Juego",
                    .order = 2,
                    .parent = &tambor});
    std::vector<Key> golpes;
    std::vector<kit::Call> cocos;
    // Beats fall at 0, 0.55 and 1.1 s, each with its sound at the moment the drum is squashed to
    // 0.95. It springs back to 1.15, the scale it is drawn at, in 0.2 s, so the last beat ends at
    // 1.3, within the 1.4 s clip.
    for (int i = 0; i < 3; ++i) {
        const float t0 = 0.55f * static_cast<float>(i);
        golpes.insert(golpes.end(),
                      {{t0, "Dibujo", P::ScaleY, 0.95f, Smooth}, {t0 + 0.2f, "Dibujo", P::ScaleY, 1.15f}});
        cocos.push_back({t0, "SonarCoco"});
    }
    Tocable(tambor, s, {1.7f, 1.4f});
    AlTocar(tambor, "Tocar");
    tambor.AddComponent<BotonTambor>();
    kit::Animate(tambor, {.controller = DosCapas(
                              Nada(), {kit::Clip({.name = "Tocar", .length = 1.4f, .keys = golpes, .calls = cocos})})});

    GameObject& sitio = Sitio(e, {s, "Pompas", {0.9f, -2.95f}});
    GameObject& tiko = TikoDeEscenario(e, sitio, s, "TikoPlaya", 0.6f);
    kit::Sprite(e, {.name = "TikoPompero",
                    .picture = "menu_bubble_wand",
                    .position = {0.55f, -0.1f},
                    .scale = 0.8f,
                    .layer = "Juego",
                    .order = 3,
                    .parent = &tiko});
    // The wand is raised by 0.8 s, held until 4.6 while the bubbles fly, and lowered by 5.2. Its
    // resting angle of -20 and height of -0.1 open and close the clip, so the loop joins.
    std::vector<Key> pompas{
        {0, "TikoPompero", P::RotationZ, -20, Smooth},      {0.8f, "TikoPompero", P::RotationZ, 10, Hold},
        {4.6f, "TikoPompero", P::RotationZ, 10, Smooth},    {5.2f, "TikoPompero", P::RotationZ, -20},
        {0, "TikoPompero", P::PositionY, -0.1f, Smooth},    {0.8f, "TikoPompero", P::PositionY, 0.25f, Hold},
        {4.6f, "TikoPompero", P::PositionY, 0.25f, Smooth}, {5.2f, "TikoPompero", P::PositionY, -0.1f}};
    for (int i = 0; i < 4; ++i) {
        const std::string p = "Pompa" + std::to_string(i);
        // The bubbles start at 1.2, 1.55, 1.9 and 2.25 s and last 2.6 s each, the last ending at
        // 4.85, well inside the seven-second loop. Even ones drift to x 1.5 and odd ones to 1.8.
        const float t0 = 1.2f + 0.35f * static_cast<float>(i), x = 0.9f + 0.3f * static_cast<float>(i % 2);
        kit::Sprite(e, {.name = p,
                        .picture = "menu_bubble",
                        .position = {0.75f, 0.5f},
                        .scale = 0,
                        .layer = "FX",
                        .parent = &tiko});
        // A bubble swells for 0.4 s to its own size, 0.8, 0.95, 1.1 and 0.8 in turn, and then
        // vanishes at once when its held size meets the last key. Each rises 0.25 higher than the
        // one before, from 1.6 to 2.35.
        pompas.insert(pompas.end(), {{0, p, P::ScaleXY, 0, Hold},
                                     {t0, p, P::ScaleXY, 0.2f, Smooth},
                                     {t0 + 0.4f, p, P::ScaleXY, 0.8f + 0.15f * static_cast<float>(i % 3), Hold},
                                     {t0 + 2.6f, p, P::ScaleXY, 0, Hold},
                                     {t0, p, P::PositionX, 0.75f, Smooth},
                                     {t0 + 2.6f, p, P::PositionX, x + 0.6f},
                                     {t0, p, P::PositionY, 0.5f, Smooth},
                                     {t0 + 2.6f, p, P::PositionY, 1.6f + 0.25f * static_cast<float>(i)}});
    }
    // PomperoLayer comes with 7 once the wand is up and with 3, the order the wand is made with,
    // once it is down. The two TikoPompa calls match the ends of the first and third bubbles, 1.2
    // + 2.6 = 3.8 and 1.9 + 2.6 = 4.5, so they must move if the bubbles' timing does.
    auto soplar = kit::Clip(
        e, {.name = "Pompas",
            .length = 7.f,
            .loop = true,
            .keys = pompas,
            .frames = {{0, "Dibujo", "tiko_neutral"}, {5.4f, "Dibujo", "tiko_laugh"}, {6.2f, "Dibujo", "tiko_neutral"}},
            .calls = {{0.8f, "PomperoLayer", {.number = 7}},
                      {3.8f, "TikoPompa"},
                      {4.5f, "TikoPompa"},
                      {5.2f, "PomperoLayer", {.number = 3}},
                      {5.45f, "TikoRisa"}}});
    kit::Animate(tiko, {.controller = DosCapas(soplar, {SaltoTiko(e)})});

    GameObject& cangrejo = Sitio(e, {s, "Cangrejo", {4.8f, -3.8f}});
    kit::Sprite(
        e,
        {.name = "Dibujo", .picture = "menu_crab", .scale = 0.9f, .layer = "Juego", .order = 2, .parent = &cangrejo});
    auto andar = kit::Clip({.name = "Andar",
                            .length = 6.f,
                            .loop = true,
                            .keys = {{0, "Dibujo", P::PositionX, 0, Smooth},
                                     {1.5f, "Dibujo", P::PositionX, 0.35f, Hold},
                                     {3.f, "Dibujo", P::PositionX, 0.35f, Smooth},
                                     {4.5f, "Dibujo", P::PositionX, -0.3f, Hold},
                                     {6.f, "Dibujo", P::PositionX, 0}}});
    // The hop uses height and rotation and leaves x alone, so the crab can answer a tap in the
    // middle of its walk without being pulled back to the start.
    auto pinzas = kit::Clip({.name = "Pinzas",
                             .length = 1.f,
                             .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                      {0.2f, "Dibujo", P::PositionY, 0.3f, Smooth},
                                      {0.4f, "Dibujo", P::PositionY, 0},
                                      {0.2f, "Dibujo", P::RotationZ, 0, Smooth},
                                      {0.4f, "Dibujo", P::RotationZ, 10, Smooth},
                                      {0.6f, "Dibujo", P::RotationZ, -10, Smooth},
                                      {0.8f, "Dibujo", P::RotationZ, 0}},
                             .calls = {{0.1f, "Sonar", {.text = "Pinza"}}}});
    // The touch area belongs to the prop's place and does not follow the picture, which wanders
    // from 0.3 left to 0.35 right of it. A longer walk would need a wider box.
    Tocable(cangrejo, s, {1.3f, 1.0f});
    AlTocar(cangrejo, "Pinzas");
    kit::Animate(cangrejo, {.controller = DosCapas(andar, {pinzas})});
}

// ---- the starry night: a magic box whose star springs out; Tiko trying to catch a shooting star, who
// tumbles and laughs; an owl that hoots.
void Noche(Engine& e) {
    constexpr int s = 4;
    GameObject& caja = Sitio(e, {s, "CajaMagia", {-2.6f, -3.3f}});
    // The star starts at scale 0 and is drawn behind the box at 2 and the lid at 3, so when it
    // grows it seems to come from inside.
    kit::Sprite(
        e,
        {.name = "Estrella", .picture = "menu_jack_star", .scale = 0, .layer = "Juego", .order = 1, .parent = &caja});
    kit::Sprite(e, {.name = "Caja", .picture = "menu_magic_box", .layer = "Juego", .order = 2, .parent = &caja});
    kit::Sprite(e, {.name = "Tapa",
                    .picture = "menu_magic_box_lid",
                    .position = {0, 0.62f},
                    .layer = "Juego",
                    .order = 3,
                    .parent = &caja});
    // The lid lies still for 3.2 s, then rattles 5 degrees each way and settles by 3.8, a hint
    // that there is something inside.
    auto brillo = kit::Clip({.name = "Brillo",
                             .length = 4.f,
                             .loop = true,
                             .keys = {{0, "Tapa", P::RotationZ, 0, Smooth},
                                      {3.2f, "Tapa", P::RotationZ, 0, Smooth},
                                      {3.4f, "Tapa", P::RotationZ, 5, Smooth},
                                      {3.6f, "Tapa", P::RotationZ, -5, Smooth},
                                      {3.8f, "Tapa", P::RotationZ, 0}}});
    // The lid flies up and tilts in 0.3 s while the star grows and bounces, rising to 0.95,
    // dipping to 0.75 and settling near 0.9. The star is gone again at 2.3 and the lid is shut at
    // 2.5, in that order, so the lid does not close on a star still showing.
    auto separar = kit::Clip({.name = "CajaMagiaSeparar",
                              .length = 2.6f,
                              .keys = {{0, "Tapa", P::PositionY, 0.62f, Smooth},
                                       {0.3f, "Tapa", P::PositionY, 1.5f, Hold},
                                       {2.1f, "Tapa", P::PositionY, 1.5f, Smooth},
                                       {2.5f, "Tapa", P::PositionY, 0.62f},
                                       {0, "Tapa", P::RotationZ, 0, Smooth},
                                       {0.3f, "Tapa", P::RotationZ, -25, Hold},
                                       {2.1f, "Tapa", P::RotationZ, -25, Smooth},
                                       {2.5f, "Tapa", P::RotationZ, 0},
                                       {0, "Estrella", P::ScaleXY, 0, Smooth},
                                       {0.15f, "Estrella", P::ScaleXY, 0.4f, Smooth},
                                       {0.5f, "Estrella", P::ScaleXY, 0.85f, Hold},
                                       {1.9f, "Estrella", P::ScaleXY, 0.85f, Smooth},
                                       {2.3f, "Estrella", P::ScaleXY, 0},
                                       {0, "Estrella", P::PositionY, 0, Smooth},
                                       {0.5f, "Estrella", P::PositionY, 0.95f, Smooth},
                                       {0.7f, "Estrella", P::PositionY, 0.75f, Smooth},
                                       {0.9f, "Estrella", P::PositionY, 0.9f, Smooth},
                                       {1.9f, "Estrella", P::PositionY, 0.85f, Smooth},
                                       {2.3f, "Estrella", P::PositionY, 0}},
                              .calls = {{0.15f, "ActivarParticulasMagia"},
                                        {0.2f, "PlayAlegria"},
                                        {0.2f, "Sonar", {.text = "Boing"}},
                                        {1.2f, "DesactivarParticulasMagia"}}});
    Tocable(caja, s, {1.5f, 1.3f});
    // Wired like the birdhouse: its own button component instead of BotonAnimacion, given the
    // animator and two bursts.
    auto& magia = caja.AddComponent<BotonCajaMagia>();
    magia._anim = &kit::Animate(caja, {.controller = DosCapas(brillo, {separar})});
    magia._particulas = &Chispas(e, caja, "Magia", {0, 0.8f}, {Color::Hex("#ffe066"), Color::Hex("#c77dff")}, true, 16);
    magia._particulas2 = &Chispas(e, caja, "Polvo", {0, 0.7f}, {Color::White(), Color::Hex("#fff3b0")}, true, 12);

    GameObject& sitio = Sitio(e, {s, "Estrellero", {1.0f, -3.0f}});
    GameObject& tiko = TikoDeEscenario(e, sitio, s, "TikoNoche", 0.58f);
    // He waits for two seconds, leaps to 0.6, and at 3.0 lies on the ground, turned 80 degrees and
    // 0.35 lower; TikoCostalada is called at that same moment. After a second he gets up, is
    // upright at 4.6 and laughs until 5.6. The rest of the eleven seconds is a pause before the
    // next try.
    auto caida = kit::Clip(e, {.name = "Caida",
                               .length = 11.f,
                               .loop = true,
                               .keys = {{0, "Dibujo", P::PositionY, 0, Smooth},
                                        {2.f, "Dibujo", P::PositionY, 0, Smooth},
                                        {2.3f, "Dibujo", P::PositionY, 0.6f, Smooth},
                                        {2.6f, "Dibujo", P::PositionY, 0.1f, Smooth},
                                        {3.0f, "Dibujo", P::PositionY, -0.35f, Hold},
                                        {4.0f, "Dibujo", P::PositionY, -0.35f, Smooth},
                                        {4.6f, "Dibujo", P::PositionY, 0},
                                        {0, "Dibujo", P::RotationZ, 0, Smooth},
                                        {2.5f, "Dibujo", P::RotationZ, 0, Smooth},
                                        {3.0f, "Dibujo", P::RotationZ, 80, Hold},
                                        {4.0f, "Dibujo", P::RotationZ, 80, Smooth},
                                        {4.6f, "Dibujo", P::RotationZ, 0}},
                               .frames = {{0, "Dibujo", "tiko_think"},
                                          {2.f, "Dibujo", "tiko_wave"},
                                          {2.6f, "Dibujo", "tiko_neutral"},
                                          {4.6f, "Dibujo", "tiko_laugh"},
                                          {5.6f, "Dibujo", "tiko_neutral"}},
                               .calls = {{3.0f, "TikoCostalada"}, {4.65f, "TikoRisa"}}});
    kit::Animate(tiko, {.controller = DosCapas(caida, {SaltoTiko(e)})});

    GameObject& buho = Sitio(e, {s, "Buho", {4.8f, -2.95f}});
    kit::Sprite(e, {.name = "Dibujo", .picture = "menu_owl_1", .layer = "Juego", .order = 2, .parent = &buho});
    // Swaps pictures and moves nothing: the second one shows for 0.2 s in every four. Ulular is
    // free to tilt and stretch the owl meanwhile.
    auto parpadeo = kit::Clip(
        e, {.name = "Parpadeo",
            .length = 4.f,
            .loop = true,
            .frames = {{0, "Dibujo", "menu_owl_1"}, {3.6f, "Dibujo", "menu_owl_2"}, {3.8f, "Dibujo", "menu_owl_1"}}});
    // Tilt and stretch are back to 0 and 1 before the clip ends, and the first picture returns at
    // 0.15 s. Parpadeo has no keys for either, so anything left over here would stay on the owl.
    auto ulular = kit::Clip(e, {.name = "Ulular",
                                .length = 1.6f,
                                .keys = {{0, "Dibujo", P::RotationZ, 0, Smooth},
                                         {0.4f, "Dibujo", P::RotationZ, 10, Smooth},
                                         {0.8f, "Dibujo", P::RotationZ, -10, Smooth},
                                         {1.2f, "Dibujo", P::RotationZ, 0},
                                         {0, "Dibujo", P::ScaleY, 1, Smooth},
                                         {0.2f, "Dibujo", P::ScaleY, 1.08f, Smooth},
                                         {0.6f, "Dibujo", P::ScaleY, 1}},
                                .frames = {{0, "Dibujo", "menu_owl_2"}, {0.15f, "Dibujo", "menu_owl_1"}},
                                .calls = {{0.1f, "Sonar", {.text = "Ulular"}}}});
    Tocable(buho, s, {1.2f, 1.8f});
    AlTocar(buho, "Ulular");
    kit::Animate(buho, {.controller = DosCapas(parpadeo, {ulular})});
}

}  // namespace

// Call it once, after the main screen and the stages have been made. There is no check for props
// already built, so a second call would add a second set on top of the first.
void BuildMenuProps(Engine& e) {
    // The main screen's decoration is skipped when that screen is not found; the stages' props are
    // built either way.
    if (GameObject* pantalla = e.Find("PantallaPrincipal")) {
        Nubes(e, *pantalla);
        TikoPrincipal(e, *pantalla);
        Bichos(e, *pantalla);
    }
    // The stage builders share no state and look for nothing that another one makes, so their
    // order is free. A new one needs its own stage number, used both for its place and for its
    // sounds.
    Prado(e);
    Pueblo(e);
    Huerto(e);
    Playa(e);
    Noche(e);
}

}  // namespace tiko
