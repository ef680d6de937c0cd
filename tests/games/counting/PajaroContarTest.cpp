// One bird of the counting game on its own: launching, the two lanes, grabbing and flicking, the hop
// into its nest place and flying away. Without a game manager nothing is reported anywhere.

#include <gtest/gtest.h>

#include <cmath>

#include "games/counting/PajaroContar.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::EstadoPajaro;
using tiko::PajaroContar;

// Each test gets a fresh fixture, so a bird's state never carries over from one test to another.
// SetUp hangs the bird under a parent object, then runs one frame before the test body starts. The
// raw pointers are filled in by the Build callback and the fixture never deletes what they point
// to.
struct PajaroContarTest : ::testing::Test {
    Harness h{{.registerGameScenes = false}};
    PajaroContar* p = nullptr;
    SpriteRenderer* sr = nullptr;

    void SetUp() override {
        h.Build([&](Engine& e) {
            GameObject& padre = e.CreateObject("PadrePajaros");
            GameObject& o = e.CreateObject("Pajaro", &padre.transform());
            sr = &o.AddComponent<SpriteRenderer>();
            auto& c = o.AddComponent<CircleCollider2D>();
            c.isTrigger = true;
            o.AddComponent<Rigidbody2D>();
            p = &o.AddComponent<PajaroContar>();
        });
        h.Step();
    }
    Vec3 Pos() const { return p->transform().localPosition(); }
    // Facing is stored as the sign of the x scale, so x changes sign whenever the bird turns. Size
    // checks on a bird that may have turned read the y scale instead.
    float Mira() const { return p->transform().localScale().x; }  // > 0 faces left
    // Placing comes first because Arrancar refuses a bird that isn't idle. A failed ASSERT here
    // only leaves this helper; the calling test runs on.
    void Lanzar(int tema = 0, float velocidad = 2.f) {
        p->ColocacionInicial(tema);
        ASSERT_TRUE(p->Arrancar(velocidad, 1));
    }
    // Grabs the bird where it is, moves the finger by `dy` over `segundos`, lets go.
    void Arrastre(float dy, float segundos) {
        const Vec3 agarre = p->transform().position();
        ASSERT_TRUE(p->Agarrar(agarre));
        // The cast drops a partial frame, and the minimum of one keeps the division below from
        // being by zero when `segundos` is shorter than a frame.
        const int cuadros = std::max(1, static_cast<int>(segundos / Harness::kFrame));
        // Counting from 1 makes the last move land exactly on `dy`. Each target is measured from
        // the grab point, not from the previous one: with dy = 0.5, the halfway frame puts the
        // finger 0.25 above it.
        for (int i = 1; i <= cuadros; ++i) {
            p->Arrastrar(agarre + Vec3{0, dy * static_cast<float>(i) / static_cast<float>(cuadros), 0});
            h.Step();
        }
        p->Soltar();
    }
};

TEST_F(PajaroContarTest, EachThemeSetsItsSizeAndTiltAndAnIdleBirdWaitsRightOfTheScreen) {
    struct Caso {
        int tema;
        float escala, cabeceoMin, cabeceoMax;
    };
    // Theme 0 expects the same 0.3 that is set here, while 0.23 and 0.35 can only come from
    // ColocacionInicial.
    p->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    for (const Caso& c : {Caso{0, 0.3f, 4, 8}, Caso{1, 0.23f, 2, 3}, Caso{2, 0.35f, 2, 5}}) {
        p->ColocacionInicial(c.tema);
        EXPECT_EQ(p->Estado(), EstadoPajaro::inactivo);
        EXPECT_EQ(p->Escenario(), c.tema);
        EXPECT_FLOAT_EQ(p->transform().localScale().x, c.escala) << "theme " << c.tema;
        EXPECT_FLOAT_EQ(p->CabeceoMin(), c.cabeceoMin);
        EXPECT_FLOAT_EQ(p->CabeceoMax(), c.cabeceoMax);
        EXPECT_FLOAT_EQ(Pos().x, 12.f);
        EXPECT_GE(Pos().y, 3.f);
        EXPECT_LE(Pos().y, 4.f);
    }
    // Without a theme the bird keeps the one it has.
    p->ColocacionInicial(-1);
    // Theme 2 is the last case of the loop above, so reordering the cases changes what is expected
    // here.
    EXPECT_EQ(p->Escenario(), 2);
    EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.35f);
}

TEST_F(PajaroContarTest, OnlyAnIdleBirdCanBeLaunchedAndOnlyAFlyingOneGrabbed) {
    p->ColocacionInicial(0);
    EXPECT_FALSE(p->Agarrar(p->transform().position()));
    EXPECT_TRUE(p->Arrancar(2.f, 7));
    EXPECT_EQ(p->IndiceColor(), 3);  // four colours: a larger index is the last one
    EXPECT_FALSE(p->Arrancar(2.f, 0));
    p->Anidar(1, {0, -2, 0});
    // No frame has run since Anidar, so the grab is refused from that call on, not just after the
    // hop has ended.
    EXPECT_FALSE(p->Agarrar(p->transform().position()));
    p->Soltar();  // nothing held: the nested bird stays
    EXPECT_EQ(p->Estado(), EstadoPajaro::anidado);
}

TEST_F(PajaroContarTest, EntersAtDoubleSpeedThenFliesTheTwoLanesTurningAtEachEnd) {
    Lanzar(0, 2.f);
    const float altura = p->AlturaInicial();
    float x = Pos().x;
    h.Step();
    // The bird flies left, so the old x minus the new one is positive: speed 2, doubled, times one
    // frame.
    EXPECT_NEAR(x - Pos().x, 2.f * 2.f * Harness::kFrame, 1e-4f);
    ASSERT_TRUE(h.StepUntil([&] { return Pos().x < 0; }, 5));
    x = Pos().x;
    h.Step();
    EXPECT_NEAR(x - Pos().x, 2.f * Harness::kFrame, 1e-4f);

    // From the middle to the turn at -5 takes about 2.5 s at speed 2, and the ten units back to 5
    // about 5 s, so both limits leave room.
    ASSERT_TRUE(h.StepUntil([&] { return p->Carril() == 1; }, 5));
    EXPECT_NEAR(Pos().x, -5.f, 0.01f);
    EXPECT_LT(Mira(), 0);  // turned to face right
    h.StepSeconds(1.5f);
    // With a starting height of 3.5 the lower lane lies at 1.3, and anything from 0.69 to 1.91
    // passes.
    EXPECT_NEAR(Pos().y, altura - 2.2f, 0.61f);  // the lower lane, give or take the wave
    ASSERT_TRUE(h.StepUntil([&] { return p->Carril() == 0; }, 8));
    EXPECT_NEAR(Pos().x, 5.f, 0.01f);
    EXPECT_GT(Mira(), 0);
    h.StepSeconds(1.5f);
    EXPECT_NEAR(Pos().y, altura, 0.61f);
}

TEST_F(PajaroContarTest, AQuickFlickUpSendsItAwayDownDivesToTheNestAndASlowDragFliesOn) {
    struct Caso {
        const char* nombre;
        float dy, segundos;
        EstadoPajaro estado;
        int carril;
    };
    // The finger's speed separates the cases as well as its distance: both flicks move at 5 units
    // a second, the slow drag covers the same 0.5 at only 1, and the tap moves just 0.05.
    for (const Caso& c :
         {Caso{"flick up", 0.5f, 0.1f, EstadoPajaro::escapando, 1},
          Caso{"flick down", -0.5f, 0.1f, EstadoPajaro::volando, 3}, Caso{"tap", 0.05f, 0.1f, EstadoPajaro::volando, 1},
          Caso{"slow drag", 0.5f, 0.5f, EstadoPajaro::volando, 0}}) {
        Lanzar();
        ASSERT_TRUE(h.StepUntil([&] { return p->Carril() == 1; }, 8));
        h.StepSeconds(0.5f);
        ASSERT_EQ(p->Estado(), EstadoPajaro::volando);
        Arrastre(c.dy, c.segundos);
        // Nothing is stepped after the release, so Soltar itself must have settled both state and
        // lane. A dive still counts as flying and shows only as lane 3.
        EXPECT_EQ(p->Estado(), c.estado) << c.nombre;
        EXPECT_EQ(p->Carril(), c.carril) << c.nombre;
        if (c.carril == 0) {
            EXPECT_GT(Mira(), 0) << c.nombre;
        }
        p->ColocacionInicial(-1);
    }
}

TEST_F(PajaroContarTest, ADivingBirdWithoutANestHoversAtTheMiddleThreeLanesDown) {
    Lanzar();
    ASSERT_TRUE(h.StepUntil([&] { return Pos().x < 3.f; }, 5));
    Arrastre(-0.5f, 0.1f);
    ASSERT_EQ(p->Carril(), 3);
    h.StepSeconds(4.f);
    EXPECT_NEAR(Pos().x, 0.f, 1e-4f);
    // Each lane lies 2.2 below the one before, so lane 3 is 6.6 under the starting height: 3.5
    // gives -3.1. Only the height keeps a wave; x must rest exactly at the middle.
    EXPECT_NEAR(Pos().y, p->AlturaInicial() - 3 * 2.2f, 0.61f);
    EXPECT_GT(Mira(), 0);  // at x = 0 it faces its own way
}

// The nest's places are laid out so a child can count the birds one by one: six side by side in front,
// six more behind them raised and set half a place aside, none hiding another, all inside the nest.
TEST_F(PajaroContarTest, NestPlacesAreTwoRowsOfSixSideBySideInsideTheNest) {
    // The birds' pictures are 1.6 units wide at their flying size, a fifth of it the space round the bird.
    constexpr float kAnchoPajaro = 1.6f;
    const float ancho = kAnchoPajaro * PajaroContar::kEscalaAnidado;
    for (int tema = 0; tema < 3; ++tema) {
        SCOPED_TRACE("theme " + std::to_string(tema));
        for (int orden = 1; orden <= 12; ++orden) {
            const Vec3 l = PajaroContar::LugarEnNido(tema, orden);
            // Places are centres, so half a nested bird's width is added to test its outer edge on
            // either side.
            EXPECT_LE(std::fabs(l.x) + ancho / 2, 3.4f) << "place " << orden << " inside the nest";
            // Places 1 and 7 have no neighbour to their left, and skipping 1 also keeps `orden -
            // 1` from reaching 0.
            if (orden % 6 == 1) continue;  // the first of its row
            const Vec3 antes = PajaroContar::LugarEnNido(tema, orden - 1);
            EXPECT_FLOAT_EQ(l.y, antes.y) << "place " << orden << " in its row";
            // Pictures may overlap by up to a fifth of their width, since that much is empty space
            // round the bird.
            EXPECT_GE(l.x - antes.x, 0.8f * ancho) << "place " << orden << " beside the one before";
            EXPECT_GT(PajaroContar::OrdenEnNido(orden), PajaroContar::OrdenEnNido(orden - 1));
        }
        for (int orden = 1; orden <= 6; ++orden) {
            const Vec3 delante = PajaroContar::LugarEnNido(tema, orden),
                       detras = PajaroContar::LugarEnNido(tema, orden + 6);
            EXPECT_GE(detras.y - delante.y, 0.4f) << "the row behind shows its heads";
            EXPECT_NEAR(std::fabs(detras.x - delante.x),
                        0.5f * (PajaroContar::LugarEnNido(tema, 2).x - PajaroContar::LugarEnNido(tema, 1).x), 1e-4f)
                << "half a place aside";
            // Place 1 has the lowest drawing order of the front row, as the order rises along it,
            // so being below it puts a bird behind all six.
            EXPECT_LT(PajaroContar::OrdenEnNido(orden + 6), PajaroContar::OrdenEnNido(1)) << "drawn behind";
        }
    }
}

TEST_F(PajaroContarTest, ANestedBirdHopsOverThePeakIntoItsPlaceSmallerAndFliesOffAtItsSize) {
    const Vec3 nido{1.f, -2.f, 0};
    // `pico` is the hop's highest point as an offset from the nest, not a world position. It
    // depends on the theme and not on the place: places 1 and 12 of theme 0 share theirs.
    struct Caso {
        int tema, orden;
        Vec3 pico;
    };
    p->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    for (const Caso& c : {Caso{0, 1, {0, 2, 0}}, Caso{0, 12, {0, 2, 0}}, Caso{1, 5, {4, 1, 0}}, Caso{1, 12, {4, 1, 0}},
                          Caso{2, 7, {2, 2, 0}}}) {
        SCOPED_TRACE("theme " + std::to_string(c.tema) + " place " + std::to_string(c.orden));
        Lanzar(c.tema);
        // Taken before nesting, as the size that both the shrinking and the later growing back are
        // measured against.
        const float tamano = p->transform().localScale().y;
        h.StepSeconds(0.5f);
        p->Anidar(c.orden, nido);
        h.Step(12);  // half the hop: at the peak
        const Vec3 enPico = p->transform().position();
        EXPECT_NEAR(enPico.x, nido.x + c.pico.x, 0.05f);
        EXPECT_NEAR(enPico.y, nido.y + c.pico.y, 0.05f);
        h.StepSeconds(0.3f);
        const Vec3 fin = p->transform().position(), lugar = nido + PajaroContar::LugarEnNido(c.tema, c.orden);
        EXPECT_NEAR(fin.x, lugar.x, 1e-4f);
        EXPECT_NEAR(fin.y, lugar.y, 1e-4f);
        EXPECT_FALSE(p->Anidando());
        EXPECT_EQ(p->Estado(), EstadoPajaro::anidado);
        EXPECT_EQ(sr->sortingOrder, PajaroContar::OrdenEnNido(c.orden));
        EXPECT_NEAR(p->transform().localScale().y, tamano * PajaroContar::kEscalaAnidado, 1e-4f);
        const float giro = p->transform().localEulerAngles().z;
        if (c.tema == 1) {
            EXPECT_FLOAT_EQ(giro, 0);
        }
        if (c.tema == 2) {
            // The angle isn't wrapped, so a full turn reads as about 360 and not as 0.
            EXPECT_NEAR(giro, 360.f, 10.f);  // a full turn, give or take
        }
        if (c.tema == 0) {
            EXPECT_LE(std::fabs(giro), 8.f);  // a tidy row
        }
        EXPECT_EQ(Mira() < 0, c.tema == 0);  // only the first theme's birds sit facing right
        p->Escapar(true);
        h.StepSeconds(0.4f);
        EXPECT_NEAR(p->transform().localScale().y, tamano, 1e-4f) << "flying off at its size again";
        p->ColocacionInicial(-1);
    }
}

TEST_F(PajaroContarTest, ABirdSentAwayLeavesUpLeftAndIsIdleAgainPastTheLeftEdge) {
    for (int tema : {0, 2}) {
        Lanzar(tema);
        h.StepSeconds(1.f);
        p->Escapar();
        // Read after Escapar, so the differences below cover exactly one frame of flight.
        const Vec3 antes = Pos();
        const float giroAntes = p->transform().localEulerAngles().z;
        h.Step();
        EXPECT_NEAR(Pos().x - antes.x, -7.f * Harness::kFrame, 1e-4f);
        EXPECT_NEAR(Pos().y - antes.y, 7.f * Harness::kFrame, 1e-4f);
        const float giro = p->transform().localEulerAngles().z - giroAntes;
        if (tema == 2) {
            // Theme 2 keeps turning at 400 degrees a second, whereas theme 0 tilts to -30 and has
            // to be there within about half a second.
            EXPECT_NEAR(giro, 400.f * Harness::kFrame, 1e-3f);  // it spins
        }
        h.StepSeconds(0.5f);
        if (tema == 0) {
            EXPECT_NEAR(p->transform().localEulerAngles().z, -30.f, 1e-3f);
        }
        ASSERT_TRUE(h.StepUntil([&] { return p->Estado() == EstadoPajaro::inactivo; }, 4));
        // Becoming idle also puts the bird back at its waiting place on the right, with its theme
        // kept, ready for another launch.
        EXPECT_FLOAT_EQ(Pos().x, 12.f);
        EXPECT_EQ(p->Escenario(), tema);
    }
}

}  // namespace
