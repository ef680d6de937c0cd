// One card of the memory game: its flight in, its half turns up and down (and what the screen shows
// meanwhile), its tick, and pictures of any size fitted to the card.

#include <gtest/gtest.h>

#include <cmath>

#include "MemoryFixture.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"

namespace {

using rt::Vec3;
using tiko::MemoryTile;
using tiko::VarianteSO;
using tiko::testing::Apertura;
using tiko::testing::MemoryFixture;
using Estado = MemoryTile::EstadoTile;

TEST(MemoryTile, FliesInFromTwelveUnitsAwayAndTurnsOnlyOnceItHasLanded) {
    MemoryFixture f;
    f.Abrir({});
    rt::GameObject& o = f.h->engine().Instantiate(f.m->plantillaTile);
    MemoryTile* t = o.GetComponent<MemoryTile>();
    const Vec3 lugar{1, 2, -1};
    t->ColocacionInicial(lugar, 12, f.m->parejaEjercicio[1].Variantes[0], f.m->reversoEjercicio[1]);
    EXPECT_EQ(t->Estado(), Estado::Inicial);
    EXPECT_NEAR(Vec3::Distance(t->PosInicial(), lugar), 12, 1e-4f);
    EXPECT_LT(t->PosInicial().z, lugar.z);  // a little towards the camera
    EXPECT_EQ(o.transform().localPosition().x, t->PosInicial().x);
    EXPECT_FALSE(t->Destapar());
    ASSERT_TRUE(f.h->StepUntil([&] { return t->Estado() == Estado::Colocando; }, 1.1f));
    EXPECT_FALSE(t->Destapar());
    ASSERT_TRUE(f.h->StepUntil([&] { return t->Estado() == Estado::Tapado; }, 0.75f));
    EXPECT_EQ(o.transform().localPosition().x, lugar.x);
    EXPECT_EQ(o.transform().localPosition().y, lugar.y);
    EXPECT_TRUE(f.Sono("CartaPosada"));
    EXPECT_TRUE(t->Destapar());
}

TEST(MemoryTile, HalfTurnsUpAndOnRoundDownAndASolvedCardStaysUp) {
    MemoryFixture f;
    f.Jugar({});
    MemoryTile* t = f.m->Tiles()[0];
    ASSERT_TRUE(t->Destapar());
    EXPECT_FALSE(t->Destapar());
    EXPECT_FALSE(t->Tapar());
    // The manager hears of the card in the frame its turn ends, with the card exactly half turned.
    ASSERT_TRUE(f.h->StepUntil([&] { return f.m->AnteriorDestapado() == t; }, 0.5f));
    EXPECT_EQ(t->Estado(), Estado::Destapado);
    EXPECT_EQ(t->transform().localEulerAngles().y, 180.f);
    ASSERT_TRUE(t->Tapar());
    f.h->Step(6);
    EXPECT_GT(t->transform().localEulerAngles().y, 180.f);  // on round, not back
    ASSERT_TRUE(f.h->StepUntil([&] { return t->Estado() == Estado::Tapado; }, 0.5f));
    EXPECT_EQ(t->transform().localEulerAngles().y, 360.f);

    ASSERT_TRUE(t->Destapar());
    f.h->StepSeconds(0.3f);
    t->Resuselto();
    EXPECT_FALSE(t->Tapar());
    EXPECT_FALSE(t->Destapar());
    EXPECT_EQ(t->Estado(), Estado::Resuelto);
}

TEST(MemoryTile, PicturesOfAnySizeFillTheBackAndNinetyHundredthsOfTheFace) {
    MemoryFixture f;
    f.Abrir({});
    MemoryTile* t = f.h->engine().Instantiate(f.m->plantillaTile).GetComponent<MemoryTile>();
    rt::Assets& a = f.h->engine().assets();
    // A fruit of 2.4 units, a sticker of 2, a puzzle picture of 6, a back of 1.
    for (const char* cara : {"fruit_apple", "sticker_sun", "puzzle_farm"})
        for (const char* dorso : {"memory_back_fruit", "sticker_moon", "puzzle_sea"}) {
            SCOPED_TRACE(std::string(cara) + " on " + dorso);
            t->ColocacionInicial({}, 12, VarianteSO{"x", a.GetSprite(cara), nullptr}, a.GetSprite(dorso));
            const rt::Vec2 d = t->_dorso->sprite->worldSize(), c = t->_cara->sprite->worldSize();
            const Vec3 ed = t->_dorso->transform().localScale(), ec = t->_cara->transform().localScale();
            EXPECT_NEAR(d.x * ed.x, 1.f, 1e-4f);
            EXPECT_NEAR(d.y * ed.y, 1.f, 1e-4f);
            EXPECT_NEAR(c.x * ec.x, 0.9f, 1e-4f);
            EXPECT_NEAR(c.y * ec.y, 0.9f, 1e-4f);
        }
}

// What the screen shows at a point of a card, in the card's own units.
struct Muestra {
    int r = 0, g = 0, b = 0;
};
Muestra Pixel(MemoryFixture& f, const rt::Image& img, const MemoryTile& t, float x, float y) {
    const float lado = t.transform().localScale().x;
    const Vec3 p = t.transform().position() + Vec3{x * lado, y * lado, 0};
    const rt::Vec2 s = f.h->WorldToScreen(p);
    Muestra m;
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const uint8_t* px = img.pixel(static_cast<int>(s.x) + dx, img.height - 1 - static_cast<int>(s.y) + dy);
            m.r += px[0];
            m.g += px[1];
            m.b += px[2];
            ++n;
        }
    return {m.r / n, m.g / n, m.b / n};
}

TEST(MemoryTile, TurningTheCardNarrowsUntilItsFaceComesRound) {
    MemoryFixture f;
    f.Jugar({});  // instrument pairs: a blue back, a cream face
    MemoryTile* t = f.m->Tiles()[0];
    auto esDorso = [](Muestra m) { return m.b > m.r + 80; };
    auto esCara = [](Muestra m) { return m.r > 235 && m.g > 230 && m.b > 215; };

    rt::Image img = f.h->engine().Screenshot();
    EXPECT_TRUE(esDorso(Pixel(f, img, *t, -0.36f, 0.36f)));
    EXPECT_TRUE(esDorso(Pixel(f, img, *t, 0.36f, -0.36f)));
    ASSERT_TRUE(t->Destapar());
    f.h->Step(5);  // 60 degrees: half as wide, still the back
    img = f.h->engine().Screenshot();
    EXPECT_NEAR(t->transform().localEulerAngles().y, 60.f, 13.f);
    EXPECT_TRUE(esDorso(Pixel(f, img, *t, -0.15f, 0.36f)));
    EXPECT_FALSE(esDorso(Pixel(f, img, *t, -0.4f, 0.36f)));
    ASSERT_TRUE(f.h->StepUntil([&] { return t->Estado() == Estado::Destapado; }, 0.5f));
    f.h->Step();
    img = f.h->engine().Screenshot();
    EXPECT_TRUE(esCara(Pixel(f, img, *t, -0.36f, 0.36f)));
    EXPECT_TRUE(esCara(Pixel(f, img, *t, 0.36f, 0.36f)));
}

}  // namespace
