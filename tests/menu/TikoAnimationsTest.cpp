// Tiko as a walking figure: he stops where "ColliderTiko" stands, turns round and walks back faster,
// and in the picture games walks off once the child has chosen how many pieces to play.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../games/memory/MemoryFixture.h"
#include "menu/TikoAnimations.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Rigidbody2D.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::TikoAnimations;

TEST(TikoAnimations, StopsAtItsMarkThenEachTurnWalksBackHalfAsFastAgain) {
    Harness h;
    TikoAnimations* tiko = nullptr;
    h.Build([&](rt::Engine& e) {
        rt::GameObject& o = tiko::kit::Empty(e, {.name = "Tiko"});
        tiko::kit::BoxArea(o, {.size = {0.4f, 2.f}, .trigger = true});
        o.AddComponent<rt::Rigidbody2D>();
        auto c = std::make_shared<rt::AnimatorController>();
        c->Param("Pasear", rt::ParameterType::Trigger).Param("ToParado", rt::ParameterType::Trigger);
        tiko::kit::Animate(o, {.controller = c});
        tiko = &o.AddComponent<TikoAnimations>();
        tiko->TikoMovimiento = true;
        rt::GameObject& marca = tiko::kit::Empty(e, {.name = "ColliderTiko", .position = {3, 0, 0}});
        tiko::kit::BoxArea(marca, {.size = {1, 3}, .trigger = true});
        tiko::kit::BoxArea(tiko::kit::Empty(e, {.name = "Otra", .position = {1.5f, 0, 0}}), {.trigger = true});
    });
    ASSERT_TRUE(h.StepUntil([&] { return !tiko->TikoMovimiento; }, 3.f));
    const float parada = tiko->transform().position().x;
    EXPECT_NEAR(parada, 3 - 0.5f - 0.2f, 0.05f);  // at the mark, not at the other box on the way
    h.StepSeconds(0.5f);
    EXPECT_EQ(tiko->transform().position().x, parada);

    tiko->TikoVolver();
    EXPECT_FLOAT_EQ(tiko->Velocidad(), -2.1f);
    EXPECT_LT(tiko->transform().localScale().x, 0);
    h.StepSeconds(1.f);
    EXPECT_NEAR(tiko->transform().position().x, parada - 2.1f, 0.05f);
    tiko->TikoVolver();
    EXPECT_FLOAT_EQ(tiko->Velocidad(), 3.15f);
    EXPECT_GT(tiko->transform().localScale().x, 0);
}

TEST(TikoAnimations, InThePictureMemoryHeComesToTheSelectorAndWalksOffOnPlay) {
    struct Caso {
        int ancho, alto;
        float espera;  // from his stop to play: at once, or once he stands
    };
    for (const auto& [ancho, alto, espera] :
         {Caso{1280, 720, 0}, Caso{1280, 720, 1}, Caso{1024, 768, 0}, Caso{1024, 768, 1}, Caso{1680, 720, 0}}) {
        SCOPED_TRACE(std::to_string(ancho) + " after " + std::to_string(espera));
        tiko::testing::MemoryFixture f;
        f.Abrir({.album = true, .ancho = ancho, .alto = alto});
        TikoAnimations* tiko = f.h->Get<TikoAnimations>("TikoInicio");
        ASSERT_NE(tiko, nullptr);
        ASSERT_TRUE(f.h->StepUntil([&] { return !tiko->TikoMovimiento; }, 8.f));
        // Whole on screen, left of the selector.
        const float borde = f.h->engine().mainCamera()->visibleWidth() * 0.5f;
        EXPECT_GT(tiko->transform().position().x, -borde + 1.1f);
        EXPECT_LT(tiko->transform().position().x, -3.2f - 1.1f);
        f.h->StepSeconds(espera);
        f.m->FinSeleccionPiezas(1);
        f.h->StepSeconds(3.f);
        EXPECT_TRUE(tiko->TikoMovimiento);
        EXPECT_LT(tiko->transform().position().x, -borde - 1.1f);
    }
}

}  // namespace
