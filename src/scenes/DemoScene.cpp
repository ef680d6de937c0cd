#include "scenes/DemoScene.h"

#include <memory>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/DemoJumpCounter.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

GameObject& SpriteObject(Engine& e, const std::string& name, const std::string& picture, Vec3 pos, float scale = 1.f,
                         Transform* parent = nullptr) {
    GameObject& o = kit::Sprite(e, {.name = name, .picture = picture, .position = pos, .scale = scale});
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

GameObject& Label(Engine& e, const std::string& name, const std::string& text, Vec3 pos,
                  const std::string& font = "default") {
    return kit::Label(e, {.name = name, .text = text, .position = pos, .size = 0.55f, .width = 8.f, .font = font});
}

}  // namespace

void BuildDemoScene(Engine& e) {
    if (!e.assets().GetFont("cjk")) e.assets().RegisterFont({"cjk", "WenQuanYi Micro Hei", false});

    kit::Camera(e);

    SpriteObject(e, "Fondo", "puzzle_sea", {0, 0, 5}, 2.7f).GetComponent<SpriteRenderer>()->sortingLayer = "Fondo";

    // A figure that bounces; each landing is an animation event counted by a component.
    GameObject& tiko = SpriteObject(e, "Tiko", "tiko_neutral", {-5.5f, -1.5f, 0});
    auto bounce = AnimationClip::Make("Bote", 1.f, true);
    bounce->Key("", Property::PositionY,
                {{0, -1.5f, Interpolation::Smooth}, {0.5f, -0.5f, Interpolation::Smooth}, {1.f, -1.5f}});
    bounce->Event(0.999f, "Saltar");
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Botar", bounce);
    tiko.AddComponent<Animator>().controller = controller;
    auto& counter = tiko.AddComponent<DemoJumpCounter>();
    counter.label = Label(e, "Saltos", "Saltos: 0", {-5.5f, -3.8f, 0}).GetComponent<TextMesh>();

    // A card turning about its vertical axis: its front narrows, then its back shows.
    GameObject& card = e.CreateObject("Carta");
    card.transform().SetLocalPosition({0, 0.3f, 0});
    SpriteObject(e, "CartaFrente", "sticker_whale", {0, 0, 0}, 1.f, &card.transform());
    GameObject& back = SpriteObject(e, "CartaDorso", "star", {0, 0, 0}, 2.f, &card.transform());
    back.transform().SetLocalEulerAngles({0, 180, 0});
    auto turn = AnimationClip::Make("Girar", 4.f, true);
    turn->Key("", Property::RotationY, {{0, 0}, {4.f, 360.f}});
    auto cardController = std::make_shared<AnimatorController>();
    cardController->State("Girar", turn);
    auto& cardAnim = card.AddComponent<Animator>();
    cardAnim.controller = cardController;

    // Text in four scripts.
    Label(e, "TextoLatino", "¡Hola! Ça va? Grüß dich", {3.5f, 3.5f, 0});
    Label(e, "TextoCirilico", "Привет, друзья!", {3.5f, 2.7f, 0});
    Label(e, "TextoChino", "你好，朋友们！", {3.5f, 1.9f, 0}, "cjk");
    Label(e, "TextoCoreano", "안녕, 친구들!", {3.5f, 1.1f, 0}, "cjk");
    auto& outlined = Label(e, "TextoContorno", "12", {5.5f, -2.2f, 0}).GetComponent<TextMesh>()[0];
    outlined.characterSize = 1.4f;
    outlined.SetColor(Color::White());
    outlined.topColor = Color::Hex("#ffd60a");
    outlined.outlineWidth = 0.06f;

    // Sprites in a row, one turned in the view plane, one mirrored.
    SpriteObject(e, "Estrella1", "star", {-2.5f, -3.2f, 0});
    SpriteObject(e, "Estrella2", "star", {-1.2f, -3.2f, 0}).transform().SetLocalEulerAngles({0, 0, 30});
    SpriteObject(e, "Boton", "button_play", {0.3f, -3.2f, 0});
    SpriteObject(e, "Flecha", "button_arrow_right", {1.8f, -3.2f, 0}).transform().SetLocalScale({-1, 1, 1});

    // Particles: a steady shower of small stars.
    GameObject& fx = e.CreateObject("Chispas");
    fx.transform().SetLocalPosition({-2.5f, 2.5f, 0});
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.sortingLayer = "FX";
    ps.settings.loop = true;
    ps.settings.playOnAwake = true;
    ps.settings.ratePerSecond = 30;
    ps.settings.sprites = {e.assets().GetSprite("star")};
    ps.settings.sizeMin = 0.2f;
    ps.settings.sizeMax = 0.45f;
    ps.settings.colors = {Color::White(), Color::Hex("#ffd60a"), Color::Hex("#ff70a6")};
}

}  // namespace tiko
