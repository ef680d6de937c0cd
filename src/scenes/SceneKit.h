#pragma once
// The scene kit: what every scene builder uses to lay out a scene as a designer's sheet. Each piece is
// one call with a parameter struct filled by designated initializers, fields given in the order they
// are declared below (name, what it shows, where, how big, which layer, which parent, the rest, then the
// screen edge). Whatever a scene repeats is a table of rows and a loop; an animation is a table of
// keyframe rows. The kit only creates objects and sets values; behaviour lives in the components.
//
//   GameObject& root = kit::Empty(e, {.name = "Nidos"});
//   kit::Sprite(e, {.name = "Nido", .picture = "nest", .position = {0, -2.6f}, .layer = "Juego", .order = 2,
//                   .parent = &root});
//   kit::Label(e, {.name = "Titulo", .key = "Pausa", .position = {0, 1.9f}, .size = 0.6f, .layer = "UI",
//                  .color = rt::Color::White(), .outlineWidth = 0.06f, .width = 5});
//   kit::Button<BotonPausa>(e, {.name = "BotonPausa", .picture = "button_pause", .position = {7, 3.6f},
//                               .edge = kit::Edge::Right, .edgeDistance = 1}).Pausar = true;
//   kit::Animate(root, {.clip = kit::Clip(e, {.name = "Latido", .length = 1.6f, .loop = true, .keys = {
//       {0.0f, "Nido", kit::P::ScaleXY, 1.00f, kit::Smooth},
//       {0.8f, "Nido", kit::P::ScaleXY, 1.08f, kit::Smooth},
//       {1.6f, "Nido", kit::P::ScaleXY, 1.00f},
//   }})});
//
// Scenes are laid out for a 16 x 9 view (x from -8 to 8 around the camera). A piece that belongs at the
// left or right edge says so with `.edge` and `.edgeDistance` (from the edge to its x): it is placed
// there before its first frame and again whenever the screen changes shape (AjusteBorde), so at 4:3
// and at 21:9 it stays whole and at its edge; its `.position.x` only holds until then. A wide panel
// gives `.fitWidth` to shrink on narrower screens, a backdrop `.coverWidth` to stretch on wider ones.
// The other placements of src/menu go on by hand where a scene needs them: AlinearHUD (a game's HUD),
// proporcion_izquierda and proporcion_alineacioder (pieces that follow their edge only part of the way),
// SubirEnPantallaEstrecha (a piece that moves up where a narrow screen leaves it no room).

#include <memory>
#include <string>
#include <vector>

#include "core/Capas.h"
#include "core/Localizator.h"
#include "platform/AnimationClip.h"
#include "platform/AnimatorController.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/TextMesh.h"

namespace rt {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class Engine;
}  // namespace rt

namespace tiko::kit {

// Palette shared by every scene.
inline constexpr const char* kOutline = "#2b2d42";
inline constexpr const char* kSky = "#bde0fe";

// A touch area is at least this wide on screen (world units), whatever its picture: a child's finger.
inline constexpr float kMinTouch = 1.2f;

enum class Edge { None, Left, Right };

// A uniform scale (`.scale = 1.2f`) or one per axis (`.scale = {30, 0.75f}`).
struct Scale {
    float x = 1, y = 1;
    constexpr Scale() = default;
    constexpr Scale(float s) : x(s), y(s) {}  // NOLINT: a plain number is the uniform scale
    constexpr Scale(float sx, float sy) : x(sx), y(sy) {}
};

// ---------------------------------------------------------------- objects

struct CameraParams {
    std::string name = "Main Camera";
    float x = 0;  // the camera stands at (x, 0, -10)
    rt::Color background = rt::Color::Hex(kSky);
    rt::GameObject* parent = nullptr;
    float halfHeight = 4.5f;  // 9 units high: 16 wide at 16:9
};
// The main camera, orthographic, tagged "MainCamera".
rt::GameObject& Camera(rt::Engine& e, const CameraParams& p = {});

struct EmptyParams {
    std::string name;
    rt::Vec3 position{};
    Scale scale{};
    float rotation = 0;  // degrees about the view axis
    rt::GameObject* parent = nullptr;
    std::string tag{};
    bool active = true;
    float fitWidth = 0;                  // shrunk evenly so this many units stay on screen (a panel)
    float coverWidth = 0;                // stretched sideways so this many units cover the view (a backdrop)
    rt::GameObject* centreOn = nullptr;  // stays centred on this object's x (a panel under a button at the edge)
    Edge edge = Edge::None;
    float edgeDistance = 0;
};
// An empty object: a group, a pivot, a holder for components.
rt::GameObject& Empty(rt::Engine& e, const EmptyParams& p);

struct SpriteParams {
    std::string name;
    std::string picture;     // assets/art/<picture>.svg
    rt::SpriteRef sprite{};  // or a sprite the scene made
    rt::Vec3 position{};
    Scale scale{};
    float rotation = 0;
    std::string layer = "Default";  // sorting layer
    int order = 0;
    rt::GameObject* parent = nullptr;
    rt::Color color = rt::Color::White();
    bool repeat = false;  // widened by repeating the picture, not by stretching it (sky strips)
    bool visible = true;  // the renderer starts enabled
    std::string tag{};
    bool active = true;
    float fitWidth = 0;
    float coverWidth = 0;
    rt::GameObject* centreOn = nullptr;
    Edge edge = Edge::None;
    float edgeDistance = 0;
};
// A picture.
rt::GameObject& Sprite(rt::Engine& e, const SpriteParams& p);

struct LabelParams {
    std::string name;
    std::string text{};  // shown as it stands
    std::string key{};   // or: a key of the string table, shown translated (a Localizator)
    rt::Vec3 position{};
    float size = 0.6f;  // the height of an em, world units
    std::string layer = "Default";
    int order = 10;
    rt::GameObject* parent = nullptr;
    rt::Color color = rt::Color::Hex(kOutline);
    rt::Color outline = rt::Color::Hex(kOutline);
    float outlineWidth = 0;  // world units; light text on strong colour keeps a dark outline
    float width = 0;         // the label's place: a longer text (a longer language) is drawn smaller to fit
    rt::TextAnchor anchor = rt::TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    std::string font{};  // a registered font; "" the default
    bool visible = true;
    std::string tag{};
    bool active = true;
    Edge edge = Edge::None;
    float edgeDistance = 0;
    // With a key: the character size for the languages that need their own here (Chinese and Korean,
    // drawn larger by the translator, in a tight band or ribbon).
    std::vector<SizeByLanguage> sizesByLanguage{};
};
// A label.
rt::GameObject& Label(rt::Engine& e, const LabelParams& p);

struct ButtonParams {
    std::string name;
    std::string picture{};  // "" : a touch area only (its pictures are children)
    rt::Vec3 position{};
    Scale scale{};
    float rotation = 0;
    std::string layer = "UI";
    int order = 5;
    rt::GameObject* parent = nullptr;
    float radius = 0.7f;  // a round touch area, in the button's own units ...
    rt::Vec2 box{};       // ... or a box, when given
    rt::Vec2 touchOffset{};
    bool touchEnabled = true;
    bool visible = true;
    std::string tag{};
    int touchLayer = Capas::Botones;  // the input router offers taps on this layer only
    bool active = true;
    Edge edge = Edge::None;
    float edgeDistance = 0;
};
// A tappable control: its picture, a touch area at least kMinTouch across at the button's own scale
// (a button that pops in from scale 0 is measured at scale 1), and the behaviour B, which is returned.
rt::GameObject& ButtonObject(rt::Engine& e, const ButtonParams& p);
template <class B>
B& Button(rt::Engine& e, const ButtonParams& p) {
    ButtonParams activo = p;
    activo.active = true;  // switched off last, once its behaviour is on
    B& b = ButtonObject(e, activo).AddComponent<B>();
    if (!p.active) b.gameObject().SetActive(false);
    return b;
}

// ---------------------------------------------------------------- touch areas

struct BoxAreaParams {
    rt::Vec2 size{1, 1};  // in the object's own units
    rt::Vec2 offset{};
    bool trigger = false;
    bool enabled = true;
};
rt::BoxCollider2D& BoxArea(rt::GameObject& o, const BoxAreaParams& p);

struct CircleAreaParams {
    float radius = 0.5f;
    rt::Vec2 offset{};
    bool trigger = false;
    bool enabled = true;
};
rt::CircleCollider2D& CircleArea(rt::GameObject& o, const CircleAreaParams& p);

// ---------------------------------------------------------------- layout tables

// Cells of a grid filled row by row: cell i of `columns` per row, the first at `origin`.
struct Grid {
    int columns = 1;
    rt::Vec3 origin{};
    rt::Vec2 step{1, 1};  // from one column to the next, from one row to the next
};
rt::Vec3 Cell(const Grid& g, int index);

// ---------------------------------------------------------------- animation

using P = rt::Property;
inline constexpr rt::Interpolation Linear = rt::Interpolation::Linear;
inline constexpr rt::Interpolation Smooth = rt::Interpolation::Smooth;
inline constexpr rt::Interpolation Hold = rt::Interpolation::Constant;  // keeps the value until the next row

// One row of a clip: at `time` the `property` of the object at `path` ("" the animated object itself,
// "Panel/Boton" a grandchild) is `value`, eased toward its next row. P::Float rows name the component's
// exposed `field`. Rows of one path and property make one curve, in time order.
struct Key {
    float time = 0;
    std::string path;
    rt::Property property = rt::Property::PositionX;
    float value = 0;
    rt::Interpolation ease = Linear;
    std::string field{};
};
// A picture shown from `time` on (flip-book frames).
struct Frame {
    float time = 0;
    std::string path;
    std::string picture{};
    rt::SpriteRef sprite{};  // a sprite made by the scene, instead of a picture by name
};
// A timeline hook: the operation `operation` of the animated object's components, called at `time`.
struct Call {
    float time = 0;
    std::string operation;
    rt::EventArg argument{};
};
struct ClipParams {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<Key> keys{};
    std::vector<Frame> frames{};
    std::vector<Call> calls{};
};
// Frames by picture name need the engine's pictures; a clip without them needs no engine.
std::shared_ptr<rt::AnimationClip> Clip(rt::Engine& e, const ClipParams& p);
std::shared_ptr<rt::AnimationClip> Clip(const ClipParams& p);
// Tables of rows made by a scene's own helpers, joined into one.
std::vector<Key> Rows(std::initializer_list<std::vector<Key>> tables);

struct AnimatorParams {
    rt::ControllerPtr controller{};
    rt::ClipPtr clip{};  // or one clip, played from the start (looping when the clip loops)
    float speed = 1;
    bool unscaledTime = false;  // runs while the game's time is stopped (a pause window)
    bool enabled = true;
};
rt::Animator& Animate(rt::GameObject& o, const AnimatorParams& p);

}  // namespace tiko::kit
