/*
 * Builds the selector's panel and, separately, adds to a scene's own animator the two states that
 * show and hide it. BuildPieceSelectorPanel makes the objects below the manager and leaves the
 * panel inactive; AddPieceSelectorStates makes clips that find it again by path, so panelPath must
 * lead from the animator's object to the panel. The clips key the panel's own scale and active
 * flag, while the number and the play button carry small animators of their own.
 */
#include "scenes/PieceSelectorPanel.h"

#include <memory>

#include "core/SelectorPiezas.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace tiko {

using namespace rt;

namespace {

using I = Interpolation;

// Layout on the plate (selector_panel.svg is 6.4 x 4.4 units): the number in its slot between the two
// buttons, the play button at the bottom edge.
constexpr Vec3 kPosNumero{0, 0.31f, 0};
constexpr Vec3 kPosBajar{-2.1f, 0.31f, 0};
// With buttons 1.54 wide, the outer edges fall at 2.1 + 0.77 = 2.87 on either side, inside the
// plate's half width of 3.2.
constexpr Vec3 kPosSubir{2.1f, 0.31f, 0};
constexpr Vec3 kPosPlay{0, -1.38f, 0};
constexpr float kEscalaBoton = 1.1f;  // the round buttons are 1.4 units: 1.54 on screen
constexpr float kTamanoNumero = 1.2f;
constexpr float kLadoCaja = 1.4f;  // the buttons' boxes, in their own units: the whole picture

GameObject& Picture(Engine& e, const std::string& name, const std::string& picture, Vec3 pos, float scale,
                    Transform& parent, const std::string& layer, int order) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalScale({scale, scale, 1});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = e.assets().GetSprite(picture);
    sr.sortingLayer = layer;
    sr.sortingOrder = order;
    return o;
}

// A picture the selector's ray can hit: the layer must be the one in the selector's mask, and the
// box has a little depth because the ray works in 3D.
GameObject& Button(Engine& e, const char* name, const std::string& picture, Vec3 pos, Transform& parent,
                   const std::string& layer, int order) {
    GameObject& o = Picture(e, name, picture, pos, kEscalaBoton, parent, layer, order);
    o.SetLayer(kPieceSelectorButtonLayer);
    o.AddComponent<BoxCollider>().size = {kLadoCaja, kLadoCaja, 0.2f};
    return o;
}

// Swells the number to 1.3 and back in 0.3 s at each "Pop". Both ends are at 1, the resting scale,
// so it settles without a jump.
ControllerPtr NumberPop() {
    auto rest = AnimationClip::Make("NumeroQuieto", 0.1f);
    rest->Key("", Property::ScaleXY, {{0, 1, I::Constant}});
    auto pop = AnimationClip::Make("NumeroPop", 0.3f);
    pop->Key("", Property::ScaleXY, {{0, 1, I::Smooth}, {0.12f, 1.3f, I::Smooth}, {0.3f, 1}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Pop", ParameterType::Trigger);
    c->State("Quieto", rest).State("Pop", pop).Default("Quieto");
    c->OnTrigger("Pop", "Pop");
    c->AfterClip("Pop", "Quieto");
    return c;
}

ControllerPtr PlayPulse() {
    auto pulse = AnimationClip::Make("PlayPulso", 1.1f, true);
    pulse->Key("", Property::ScaleXY,
               {{0, kEscalaBoton, I::Smooth}, {0.55f, kEscalaBoton * 1.14f, I::Smooth}, {1.1f, kEscalaBoton}});
    auto c = std::make_shared<AnimatorController>();
    c->State("Pulso", pulse);
    return c;
}

}  // namespace

SelectorPiezas& BuildPieceSelectorPanel(Engine& e, Transform& managerObject, const PieceSelectorPanelOptions& o) {
    GameObject& root = e.CreateObject(kPieceSelectorName, &managerObject);
    root.transform().SetLocalPosition(o.position);
    GameObject& content = e.CreateObject("Contenido", &root.transform());
    // The option's scale goes on this inner object because the entrance and exit clips overwrite
    // the root's. At 0.8, the entrance peak of 1.1 shows as 0.88.
    content.transform().SetLocalScale({o.scale, o.scale, 1});
    Transform& c = content.transform();

    Picture(e, "Plato", "selector_panel", {}, 1.f, c, o.sortingLayer, o.sortingOrder);
    GameObject& number = e.CreateObject("NumeroPiezas", &c);
    number.transform().SetLocalPosition(kPosNumero);
    auto& text = number.AddComponent<TextMesh>();
    text.characterSize = kTamanoNumero;
    text.SetColor(Color::Hex("#2b2d42"));
    text.sortingLayer = o.sortingLayer;
    text.sortingOrder = o.sortingOrder + 2;
    number.AddComponent<Animator>().controller = NumberPop();

    Button(e, SelectorPiezas::kBotonBajar, "selector_fewer", kPosBajar, c, o.sortingLayer, o.sortingOrder + 2);
    Button(e, SelectorPiezas::kBotonSubir, "selector_more", kPosSubir, c, o.sortingLayer, o.sortingOrder + 2);
    GameObject& play =
        Button(e, SelectorPiezas::kBotonPlay, "button_play", kPosPlay, c, o.sortingLayer, o.sortingOrder + 2);
    play.AddComponent<Animator>().controller = PlayPulse();

    auto& selector = root.AddComponent<SelectorPiezas>();
    // A mask has one bit for each layer: layer 12 gives 1 << 12 = 4096, so only this panel's
    // buttons are in it.
    selector._mascaraBotones = 1 << kPieceSelectorButtonLayer;
    selector._textoNumeroPiezas = &text;
    // An empty list keeps the selector's own options. Whichever list is used needs at least one
    // entry, since front() below has no meaning on an empty one.
    if (!o.options.empty()) selector._opciones = o.options;
    // Comes after the text and the options are in place; {12, 20, 35} would start at 12.
    selector.SetNumeroPiezas(selector._opciones.front());
    root.SetActive(false);
    return selector;
}

// Adds to the controller in place. The states named in openFrom and closeTo are the caller's and
// belong on the same layer, s.layer.
void AddPieceSelectorStates(AnimatorController& controller, const PieceSelectorStates& s) {
    auto open = AnimationClip::Make("SelectorEntrada", 0.45f);
    open->Key(s.panelPath, Property::Active, {{0, 1, I::Constant}});
    open->Key(s.panelPath, Property::ScaleXY, {{0, 0, I::Smooth}, {0.3f, 1.1f, I::Smooth}, {0.45f, 1}});
    open->Event(0.02f, "SonarEfecto", EventArg{"Pop", 1.f, 0});
    auto close = AnimationClip::Make("SelectorSalida", 0.45f);
    close->Key(s.panelPath, Property::ScaleXY, {{0, 1, I::Smooth}, {0.1f, 1.08f, I::Smooth}, {0.35f, 0}});
    // Switched off at 0.35 s, just as the scale reaches 0.
    close->Key(s.panelPath, Property::Active, {{0, 1, I::Constant}, {0.35f, 0, I::Constant}});
    // At 0.4 s the panel has already gone, and 0.05 s of the clip remain before the layer moves on
    // to closeTo.
    if (!s.afterClose.empty()) close->Event(0.4f, s.afterClose);
    // Tested first because calling an empty std::function throws.
    if (s.moreKeys) s.moreKeys(*open, *close);

    controller.Param("ElegirNivel", ParameterType::Trigger).Param("FinElegirNivel", ParameterType::Trigger);
    controller.State("ElegirNivel", open, s.layer).State("FinElegirNivel", close, s.layer);
    // The panel opens from s.openFrom alone and closes from "ElegirNivel" alone. That state has no
    // AfterClip, so the panel waits there until "FinElegirNivel" is triggered.
    controller.Transition({s.openFrom, "ElegirNivel", {{"ElegirNivel", ConditionMode::If, 0}}}, s.layer);
    controller.Transition({"ElegirNivel", "FinElegirNivel", {{"FinElegirNivel", ConditionMode::If, 0}}}, s.layer);
    controller.AfterClip("FinElegirNivel", s.closeTo, s.layer);
}

}  // namespace tiko
