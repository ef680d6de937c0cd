#include "scenes/StarCounterKit.h"

#include <string>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/ContadorEstrellas.h"
#include "rewards/EstrellaEntregada.h"

namespace tiko {

using namespace rt;

namespace {

constexpr int kEstrellas = 8;  // the stars that fly in; a larger delivery still counts up to its total

ParticleSettings Celebracion(Engine& e) {
    ParticleSettings s;
    s.duration = 0.6f;
    s.bursts = {{0, 24}};
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 2.5f;
    s.speedMax = 4.5f;
    s.sizeMin = 0.18f;
    s.sizeMax = 0.34f;
    s.spreadDegrees = 360;
    s.gravity = 3;
    s.sprites = {e.assets().GetSprite("star")};
    s.colors = {Color::White(), Color::Hex("#ffe08a"), Color::Hex("#ffd60a")};
    return s;
}

ParticleSettings Chispas() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.bursts = {{0, 8}};
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.5f;
    s.speedMin = 1.5f;
    s.speedMax = 3.f;
    s.sizeMin = 0.12f;
    s.sizeMax = 0.22f;
    s.spreadDegrees = 360;
    s.gravity = 0;
    s.colors = {Color::Hex("#fff3b0"), Color::Hex("#ffc300")};
    return s;
}

}  // namespace

GameObject& BuildStarCounter(Engine& e, const StarCounterParams& p) {
    GameObject& marco = kit::Sprite(e, {.name = "MarcoEstrellas",
                                        .picture = "star_frame",
                                        .position = p.position,
                                        .scale = p.scale,
                                        .layer = "UI",
                                        .order = 3,
                                        .parent = p.parent,
                                        .edge = p.edge,
                                        .edgeDistance = p.edgeDistance});
    ContadorEstrellas& contador = marco.AddComponent<ContadorEstrellas>();
    contador.TextoNumeroEstrellas = kit::Label(e, {.name = "TextoNumeroEstrellas",
                                                   .text = "0",
                                                   .position = {0.45f, 0.02f, 0},
                                                   .size = 0.8f,
                                                   .layer = "UI",
                                                   .order = 6,
                                                   .parent = &marco})
                                        .GetComponent<TextMesh>();
    auto& fx = kit::Empty(e, {.name = "Celebracion", .parent = &marco}).AddComponent<ParticleSystem>();
    fx.settings = Celebracion(e);
    contador.Celebracion = &fx;
    for (int i = 0; i < kEstrellas; ++i) {
        GameObject& estrella = kit::Sprite(e, {.name = "EstrellaEntregada" + std::to_string(i),
                                               .picture = "star",
                                               .scale = 0.75f,
                                               .layer = "FX",
                                               .order = 2,
                                               .parent = &marco,
                                               .visible = false});
        EstrellaEntregada& ee = estrella.AddComponent<EstrellaEntregada>();
        auto& ps =
            kit::Empty(e, {.name = "Chispas" + std::to_string(i), .parent = &estrella}).AddComponent<ParticleSystem>();
        ps.settings = Chispas();
        ee.ParticulasLlegada = &ps;
    }
    return marco;
}

}  // namespace tiko
