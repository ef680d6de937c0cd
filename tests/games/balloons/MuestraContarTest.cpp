// The row of pictures a counting question shows: n copies of one picture of the game's theme, centred,
// spaced over 7.5 units, as large as their spacing allows; more than it has and none are guarded.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/balloons/GlobosManager.h"
#include "games/balloons/JuegoFixture.h"
#include "games/balloons/MuestraContar.h"
#include "platform/SpriteRenderer.h"

namespace {

using tiko::MuestraContar;

struct MuestraContarTest : ::testing::Test, tiko::testing::JuegoFixture {
    MuestraContar* muestra = nullptr;
    void SetUp() override {
        Abrir("Globos", 6, 1, [&] { gm->SetTematica(1); });
        muestra = tiko::GlobosManager::Instance()->_muestraContar;
        ASSERT_NE(muestra, nullptr);
    }
    std::vector<float> Visibles() const {
        std::vector<float> xs;
        for (rt::GameObject* o : muestra->Elementos())
            if (o->GetComponent<rt::SpriteRenderer>()->enabled()) xs.push_back(o->transform().localPosition().x);
        return xs;
    }
};

TEST_F(MuestraContarTest, ThePicturesAreCentredAndSpacedOverTheRow) {
    struct Caso {
        int n;
        std::vector<float> xs;
    };
    for (const Caso& c : {Caso{3, {-2.5f, 0, 2.5f}}, Caso{1, {0}}, Caso{2, {-1.875f, 1.875f}}}) {
        SCOPED_TRACE(c.n);
        muestra->SetNumeroElementos(c.n);
        EXPECT_EQ(muestra->NumeroElementos(), c.n);
        const std::vector<float> xs = Visibles();
        ASSERT_EQ(xs.size(), c.xs.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4f);
    }
    // Nine pictures still stand apart; few are drawn larger, never wider than the display allows.
    muestra->SetNumeroElementos(9);
    const rt::SpriteRenderer* pequeno = muestra->Elementos().front()->GetComponent<rt::SpriteRenderer>();
    EXPECT_LT(pequeno->bounds().Size().x, muestra->Espacio());
    muestra->SetNumeroElementos(2);
    EXPECT_NEAR(pequeno->bounds().Size().x, muestra->anchoMaximo, 0.02f);
}

TEST_F(MuestraContarTest, OnePictureOfTheThemeIsShownAndCountsItCannotShowAreGuarded) {
    std::set<std::string> dibujos;
    for (int i = 0; i < 30; ++i) {
        muestra->SetNumeroElementos(4);
        std::set<std::string> fila;
        for (rt::GameObject* o : muestra->Elementos())
            if (auto* sr = o->GetComponent<rt::SpriteRenderer>(); sr->enabled()) fila.insert(sr->sprite->name());
        ASSERT_EQ(fila.size(), 1u);
        EXPECT_EQ(fila.begin()->rfind("transport_", 0), 0u) << *fila.begin();
        dibujos.insert(*fila.begin());
    }
    EXPECT_GT(dibujos.size(), 1u);
    // More than it has: all nine, spaced for the count asked.
    muestra->SetNumeroElementos(12);
    EXPECT_EQ(Visibles().size(), 9u);
    EXPECT_FLOAT_EQ(muestra->Espacio(), 7.5f / 12);
    // None: nothing shown, and nothing divided by zero.
    muestra->SetNumeroElementos(0);
    EXPECT_TRUE(Visibles().empty());
    EXPECT_TRUE(std::isfinite(muestra->Espacio()));
    muestra->SetNumeroElementos(-2);
    EXPECT_TRUE(Visibles().empty());
}

}  // namespace
