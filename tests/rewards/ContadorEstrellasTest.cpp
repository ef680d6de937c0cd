// The star counter: a delivery flies the new stars (as many as there are star sprites) into the frame,
// then counts up one by one in green with a pulse and a burst; nothing new, nothing happens; the old
// total shows until the delivery. One star's flight; the confetti emitters.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/Animation_Confetti.h"
#include "rewards/ContadorEstrellas.h"
#include "rewards/EstrellaEntregada.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::ContadorEstrellas;
using tiko::EstrellaEntregada;
using tiko::GameManager;

// The colour the label is given in Montar and must return to after a count; topColor is compared
// exactly, so both constants have to match the colours in play to the last digit.
const rt::Color kDisenado = rt::Color::Hex("#2b2d42");
const rt::Color kVerde = rt::Color::Hex("#38b000");

// A frame at (6, 3.5) with its number and eight star sprites, and the game state holding the totals.
struct Contador : ::testing::Test {
    Harness h;
    // These stay null until Montar fills them, so a test calls Montar first; gm stays null for
    // good when conEstado is false. They point at components made through the engine and are not
    // deleted here.
    GameManager* gm = nullptr;
    ContadorEstrellas* contador = nullptr;
    rt::TextMesh* numero = nullptr;
    rt::ParticleSystem* celebracion = nullptr;

    // The label starts at "12", a number no test passes as a total, so reading "12" later means
    // the counter never wrote to it.
    void Montar(int entregadas, int total, bool conEstado = true) {
        h.Build([&](rt::Engine& e) {
            if (conEstado) gm = &e.CreateObject("GameManager").AddComponent<GameManager>();
            rt::GameObject& marco = e.CreateObject("MarcoEstrellas");
            marco.transform().SetPosition({6, 3.5f, 0});
            contador = &marco.AddComponent<ContadorEstrellas>();
            rt::GameObject& texto = e.CreateObject("Numero", &marco.transform());
            numero = &texto.AddComponent<rt::TextMesh>();
            numero->SetText("12");
            numero->SetColor(kDisenado);
            celebracion = &e.CreateObject("Celebracion", &marco.transform()).AddComponent<rt::ParticleSystem>();
            contador->Celebracion = celebracion;
            for (int i = 0; i < 8; ++i) {
                rt::GameObject& s = e.CreateObject("Estrella" + std::to_string(i), &marco.transform());
                // Hidden at the start, so an enabled sprite later shows that a flight turned it
                // on.
                s.AddComponent<rt::SpriteRenderer>().SetEnabled(false);
                s.AddComponent<EstrellaEntregada>().ParticulasLlegada =
                    &e.CreateObject("Chispas" + std::to_string(i), &s.transform()).AddComponent<rt::ParticleSystem>();
            }
        });
        // The totals go in before the first frame below; after it the label already reads the
        // delivered count, "5" for Montar(5, 5).
        if (gm) {
            gm->SetEstrellas(total);
            gm->EstrellasEntregadas = entregadas;
        }
        h.Step();
        if (gm) gm->CancelInvoke();  // stay in this scene
    }
    // Each true adds one, so the sum is the number of stars in the air.
    int Volando() {
        int n = 0;
        for (EstrellaEntregada* s : contador->Estrellas()) n += s->Volando();
        return n;
    }
};

TEST_F(Contador, NothingNewFliesNoStarAndStaysAsItWas) {
    Montar(5, 5);
    EXPECT_EQ(numero->text(), "5");
    contador->Entregar({0, 0, 0});
    EXPECT_EQ(Volando(), 0);
    // Six seconds at 30 frames a second, with the colour checked on every frame so that even a
    // brief flash of green fails.
    for (int i = 0; i < 180; ++i) {
        h.Step();
        ASSERT_EQ(numero->topColor, kDisenado);
    }
    EXPECT_EQ(numero->text(), "5");
    EXPECT_FALSE(celebracion->isPlaying());
    EXPECT_FALSE(contador->Palpitando());
}

TEST_F(Contador, TwentyNewStarsFlyEightAndCountUpByTwenty) {
    Montar(3, 23);
    contador->Entregar({-4, 0, 0});
    // The stored total jumps to 23 as soon as Entregar is called, while the label still reads 3
    // and catches up later.
    EXPECT_EQ(gm->EstrellasEntregadas, 23) << "every star is celebrated once";
    EXPECT_EQ(Volando(), 8);
    // A flight lasts 0.5 s: 0.45 s is just before the landing, and the further 0.1 s just after
    // it.
    h.StepSeconds(0.45f);
    EXPECT_EQ(numero->text(), "3") << "the number waits for the stars to arrive";
    h.StepSeconds(0.1f);
    EXPECT_EQ(numero->topColor, kVerde);
    EXPECT_TRUE(celebracion->isPlaying());
    EXPECT_EQ(Volando(), 0);
    // A star every 0.1 s (delayed calls land on the frame after they are due), one at a time.
    int anterior = 3;
    // Twenty steps of 0.1 s take 2 s, or about 2.7 s if each runs one frame late, which still fits
    // in the 3 s limit. The number may repeat between frames, but a jump of two fails.
    const bool contado = h.StepUntil(
        [&] {
            const int n = std::stoi(numero->text());
            EXPECT_LE(n - anterior, 1);
            anterior = n;
            return n == 23;
        },
        3.f);
    EXPECT_TRUE(contado);
    EXPECT_EQ(numero->topColor, kVerde);
    // The two waits, 1.4 s and 1.7 s after reaching 23, bracket the 1.5 s of green.
    h.StepSeconds(1.4f);
    EXPECT_EQ(numero->topColor, kVerde);
    h.StepSeconds(0.3f);
    EXPECT_EQ(numero->topColor, kDisenado) << "green for 1.5 s after the count";
    EXPECT_EQ(numero->text(), "23");
}

TEST_F(Contador, OnePulsePerCountUpToAQuarterLarger) {
    Montar(0, 4);
    contador->Entregar({0, 0, 0});
    h.StepSeconds(0.5f);
    ASSERT_TRUE(contador->Palpitando());
    float mayor = 0;
    for (int i = 0; i < 60; ++i) {
        h.Step();
        // The largest scale seen is kept because frames sample the pulse and may miss its exact
        // peak, hence the 0.02 tolerance.
        mayor = std::max(mayor, contador->transform().localScale().x);
    }
    EXPECT_NEAR(mayor, 1.25f, 0.02f);
    EXPECT_FALSE(contador->Palpitando());
    EXPECT_FLOAT_EQ(contador->transform().localScale().x, 1.f);
}

TEST_F(Contador, OldTotalShowsUntilTheDelivery) {
    // Six stars are waiting, but Entregar is not called, so neither the label nor the stored count
    // may move on its own.
    Montar(4, 10);
    h.StepSeconds(3.f);
    EXPECT_EQ(numero->text(), "4");
    EXPECT_EQ(gm->EstrellasEntregadas, 4);
}

TEST_F(Contador, WithoutGameStateTheDesignedNumberStays) {
    Montar(0, 0, false);
    // With no GameManager in the scene, a delivery must still be harmless: no star flies and the
    // label is left alone.
    contador->Entregar({0, 0, 0});
    h.StepSeconds(2.f);
    EXPECT_EQ(numero->text(), "12");
    EXPECT_EQ(Volando(), 0);
}

TEST_F(Contador, AStarFliesHalfASecondBentSidewaysAndEndsInSparkles) {
    Montar(0, 1);
    EstrellaEntregada* estrella = contador->Estrellas()[0];
    // The destination repeats the position Montar gives the frame, so the two must change
    // together.
    const rt::Vec3 origen{-4, -1, 0}, destino{6, 3.5f, 0};
    contador->Entregar(origen);
    EXPECT_TRUE(estrella->Volando());
    EXPECT_TRUE(estrella->gameObject().GetComponent<rt::SpriteRenderer>()->enabled());
    EXPECT_EQ(estrella->transform().position(), origen);
    h.Step(15);  // progress 0.5
    const rt::Vec3 p = estrella->transform().position();
    const rt::Vec3 recta = origen + (destino - origen) * 0.5f;
    // Halfway along, the straight line is at (1, 1.25) and the sideways bend adds a quarter of
    // Variacion to x alone: 8 would put the star at x = 3, -8 at x = -1. The value is read back
    // from the star, so the check holds whichever bend it got.
    EXPECT_NEAR(p.x, recta.x + estrella->Variacion() * 0.25f, 1e-3f);
    EXPECT_NEAR(p.y, recta.y, 1e-3f);
    EXPECT_GE(estrella->Variacion(), -8.f);
    EXPECT_LE(estrella->Variacion(), 8.f);
    h.Step(15);
    EXPECT_FALSE(estrella->Volando());
    EXPECT_FALSE(estrella->gameObject().GetComponent<rt::SpriteRenderer>()->enabled());
    EXPECT_TRUE(estrella->ParticulasLlegada->isPlaying());
    EXPECT_EQ(estrella->ParticulasLlegada->sortingLayer, "FX");
    EXPECT_EQ(celebracion->sortingLayer, "FX");
}

TEST(Confetti, ThreeEmittersFireAtOnce) {
    Harness h;
    tiko::Animation_Confetti* confetti = nullptr;
    rt::ParticleSystem* emisores[3] = {};
    h.Build([&](rt::Engine& e) {
        confetti = &e.CreateObject("Fiesta").AddComponent<tiko::Animation_Confetti>();
        // The emitters are separate objects and are not handed to the component; the names
        // Confetti1 to Confetti3 are all this set-up gives to tell them apart.
        for (int i = 0; i < 3; ++i)
            emisores[i] = &e.CreateObject("Confetti" + std::to_string(i + 1)).AddComponent<rt::ParticleSystem>();
    });
    h.Step();
    // The first frame alone must start nothing, so the playing checked below comes from the
    // message.
    for (auto* p : emisores) EXPECT_FALSE(p->isPlaying());
    // As a scene's animation calls it.
    EXPECT_TRUE(confetti->gameObject().SendMessage("ActivarConfetti"));
    for (auto* p : emisores) EXPECT_TRUE(p->isPlaying());
}

}  // namespace
