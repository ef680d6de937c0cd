// Shuffles without repetition and the picture categories built on them.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CategoriaSO.h"
#include "core/Sorteos.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::CategoriaSO;
using tiko::Sorteos;

// The result holds n * (repeticiones + 1) positions: for 12 and 1, 24 entries with each of 0 to 11
// twice; for 1 and 0, the single value 0.
TEST(Sorteos, EveryValueOccursExactlyRepeticionesPlusOneTimes) {
    const std::pair<int, int> casos[] = {{3, 1}, {1, 0}, {5, 0}, {12, 1}, {4, 3}, {8, 0}};
    for (uint64_t seed : {1u, 2u, 99u}) {
        // A fresh harness for each seed, so the counts are checked on separate runs of draws.
        Harness h{{.seed = seed}};
        for (auto [n, r] : casos) {
            const std::vector<int> p = Sorteos::SorteoPosiciones(n, r);
            ASSERT_EQ(p.size(), static_cast<size_t>(n * (r + 1))) << n << "," << r;
            std::map<int, int> veces;
            for (int v : p) ++veces[v];
            // n different values, all found below to lie in 0 to n - 1, mean that none is missing.
            EXPECT_EQ(veces.size(), static_cast<size_t>(n));
            for (auto [v, k] : veces) {
                EXPECT_TRUE(v >= 0 && v < n);
                EXPECT_EQ(k, r + 1) << "value " << v << " of " << n << "," << r;
            }
        }
    }
}

TEST(Sorteos, NothingToShuffleGivesNothing) {
    Harness h;
    // Zero or negative counts yield an empty list, even when repetitions are asked for.
    EXPECT_TRUE(Sorteos::SorteoPosiciones(0).empty());
    EXPECT_TRUE(Sorteos::SorteoPosiciones(0, 2).empty());
    EXPECT_TRUE(Sorteos::SorteoPosiciones(-3).empty());
}

TEST(Sorteos, OrderVariesWithTheDraws) {
    Harness h;
    std::set<std::vector<int>> ordenes;
    for (int i = 0; i < 30; ++i) ordenes.insert(Sorteos::SorteoPosiciones(5));
    // Five values have 120 orders, so 30 draws should give far more than 10 different ones. A
    // fixed order would give just one.
    EXPECT_GT(ordenes.size(), 10u);
}

// The pictures stay null because the tests tell variants apart by name, v0 to v(n-1).
CategoriaSO Categoria(int n) {
    CategoriaSO c;
    c.NombreCategoria = "frutas";
    for (int i = 0; i < n; ++i) c.Variantes.push_back({"v" + std::to_string(i), nullptr, nullptr});
    return c;
}

// Counts names and ignores their order, so two equal maps mean the same variants the same number
// of times.
std::map<std::string, int> Cuenta(const CategoriaSO& c) {
    std::map<std::string, int> veces;
    for (const auto& v : c.Variantes) ++veces[v.Nombre];
    return veces;
}

TEST(CategoriaSO, ShuffleKeepsTheNameAndEveryVariantOnce) {
    Harness h;
    const CategoriaSO c = Categoria(10);
    const CategoriaSO s = c.Sorteo();
    EXPECT_EQ(s.NombreCategoria, "frutas");
    EXPECT_EQ(Cuenta(s), Cuenta(c));
}

TEST(CategoriaSO, MemoryPairsUseOnlyTheFirstVariantsTwiceEach) {
    Harness h;
    const CategoriaSO c = Categoria(10);
    // Repeated because a single deal could miss v4 to v9 by luck, even if they could be drawn.
    for (int i = 0; i < 20; ++i) {
        const CategoriaSO pares = c.SorteoMemory(4);
        EXPECT_EQ(pares.NombreCategoria, "");
        EXPECT_EQ(Cuenta(pares), (std::map<std::string, int>{{"v0", 2}, {"v1", 2}, {"v2", 2}, {"v3", 2}}));
    }
    // More pairs than pictures deals the pictures there are.
    EXPECT_EQ(Categoria(3).SorteoMemory(5).Variantes.size(), 6u);
}

TEST(CategoriaSO, RandomElementIsUniformAndEmptyForAnEmptyCategory) {
    Harness h;
    const CategoriaSO c = Categoria(4);
    std::map<std::string, int> veces;
    for (int i = 0; i < 400; ++i) ++veces[c.ElementoAlAzar().Nombre];
    EXPECT_EQ(veces.size(), 4u);
    // An even draw gives about 100 each in 400; the limit of 60 leaves wide room for chance.
    for (auto [nombre, k] : veces) EXPECT_GT(k, 60) << nombre;
    EXPECT_EQ(CategoriaSO{}.ElementoAlAzar().Nombre, "");
}

}  // namespace
