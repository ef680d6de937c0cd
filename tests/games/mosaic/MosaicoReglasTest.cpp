// The mosaic's rules on their own: the scatter, the stars, the cut of a piece, a piece's own cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "games/mosaic/MosaicoManager.h"
#include "games/mosaic/MosaicoTile.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::MapaDescolocacion;
using tiko::MosaicoManager;
using tiko::MosaicoTile;

// Each piece's destination cell, as one number per piece, in the order of their own cells.
std::vector<int> Arreglo(const MapaDescolocacion& mapa) {
    std::vector<int> a;
    // The pieces are visited in the same order the formula numbers the cells: column times
    // `filas`, plus row. A piece's index is therefore its own cell's number, and `a[i] == i` means
    // it stayed home. With 3 columns and 2 rows, piece (1, 0) is entry 2, and a destination of (2,
    // 1) is stored as 2 * 2 + 1 = 5.
    for (int c = 0; c < mapa.columnas; ++c)
        for (int f = 0; f < mapa.filas; ++f) a.push_back(mapa.Destino(c, f)[0] * mapa.filas + mapa.Destino(c, f)[1]);
    return a;
}

TEST(MosaicoDescolocacion, EveryCellGetsOnePieceAndNoPieceStaysHome) {
    // One generator serves every size and repetition, so the 40 draws of a size continue one
    // sequence instead of repeating the first scatter.
    Random azar(7);
    for (auto [columnas, filas] : std::vector<std::array<int, 2>>{{2, 2}, {3, 3}, {4, 4}, {7, 7}, {3, 2}, {1, 2}})
        for (int vez = 0; vez < 40; ++vez) {
            const std::vector<int> a = Arreglo(MosaicoManager::ObtenerDescolocacion(columnas, filas, azar));
            ASSERT_EQ(a.size(), static_cast<size_t>(columnas * filas));
            // The set drops repeats, so it is as large as the list only if no two pieces were sent
            // to the same cell.
            EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), a.size()) << columnas << "x" << filas;
            for (size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], static_cast<int>(i)) << columnas << "x" << filas;
        }
}

TEST(MosaicoDescolocacion, TwoByTwoCanComeOutAsEachOfItsNineArrangements) {
    // The arrangements of four pieces with none at home, and nothing else.
    std::set<std::vector<int>> todas;
    // `next_permutation` stops after the last arrangement in sorted order, so the list must start
    // sorted for the loop to visit all 24.
    std::vector<int> p{0, 1, 2, 3};
    do {
        bool ninguna = true;
        // {1, 0, 3, 2} is kept; {1, 0, 2, 3} is dropped because pieces 2 and 3 are at home.
        for (int i = 0; i < 4; ++i) ninguna = ninguna && p[static_cast<size_t>(i)] != i;
        if (ninguna) todas.insert(p);
    } while (std::next_permutation(p.begin(), p.end()));
    // Checks the reference set itself before the draws are compared with it.
    ASSERT_EQ(todas.size(), 9u);

    Random azar(3);
    std::set<std::vector<int>> vistas;
    // Nine arrangements over 2000 draws is about 222 each if they come out evenly, so one that
    // never appears points to the draw and not to bad luck.
    for (int vez = 0; vez < 2000; ++vez) vistas.insert(Arreglo(MosaicoManager::ObtenerDescolocacion(2, 2, azar)));
    EXPECT_EQ(vistas, todas);
}

TEST(MosaicoDescolocacion, AOneCellGridComesBackAtOnce) {
    // No scatter exists for one piece; the draw must not search for one forever.
    Random azar(1);
    const MapaDescolocacion mapa = MosaicoManager::ObtenerDescolocacion(1, 1, azar);
    // The lone piece keeps cell 0, the one grid where a piece may stay home.
    EXPECT_EQ(Arreglo(mapa), std::vector<int>{0});
    EXPECT_TRUE(MosaicoManager::ObtenerDescolocacion(0, 3, azar).destinos.empty());
}

TEST(MosaicoEstrellas, TenLessOneForEveryEvenPieceCountOfSecondsAtLeastOne) {
    struct Caso {
        float segundos;
        int piezas, estrellas;
    };
    // An odd count is rounded down to even, and each full run of that many seconds costs a star.
    // For 9 pieces the step is 8: 7.9 s loses none, 8 s loses one, and 80 s would lose ten,
    // leaving 0, which is raised to 1. For 16 pieces, 70 s holds four full steps, so 6 stars.
    for (const Caso& c : std::vector<Caso>{{7.9f, 9, 10},
                                           {8.f, 9, 9},
                                           {80.f, 9, 1},
                                           {500.f, 9, 1},
                                           {3.9f, 4, 10},
                                           {4.f, 4, 9},
                                           {70.f, 16, 6},
                                           {47.9f, 49, 10},
                                           {48.f, 49, 9},
                                           {0.f, 25, 10},
                                           {23.9f, 25, 10},
                                           {24.f, 25, 9}})
        EXPECT_EQ(MosaicoManager::Estrellas(c.segundos, c.piezas), c.estrellas) << c.segundos << " s, " << c.piezas;
}

TEST(MosaicoPorcion, EachPieceIsItsCellOfThePictureWithRowZeroAtTheTop) {
    Harness h{{.registerGameScenes = false}};
    Image img(100, 60);
    auto textura = h.engine().assets().CreateTexture("dibujo", img, {2.f, 1.2f});
    const SpriteRef dibujo = Sprite::FromTexture(textura, "dibujo");
    struct Caso {
        int columna, fila;
        Rect uv;
    };
    for (const Caso& c : std::vector<Caso>{
             {0, 0, {0, 0, 0.25f, 0.5f}}, {1, 0, {0.25f, 0, 0.25f, 0.5f}}, {3, 1, {0.75f, 0.5f, 0.25f, 0.5f}}}) {
        // The grid is passed as rows then columns (2, 4), but the cell as column then row. Cell
        // (3, 1) thus starts at 3/4 across and 1/2 down.
        const SpriteRef pieza = MosaicoManager::ObtenerPorcion(dibujo, 2, 4, c.columna, c.fila);
        ASSERT_NE(pieza, nullptr);
        // The cut shares the picture's texture; only its uv rectangle differs.
        EXPECT_EQ(pieza->texture(), textura);
        EXPECT_NEAR(pieza->uv().x, c.uv.x, 1e-5f) << c.columna << "," << c.fila;
        EXPECT_NEAR(pieza->uv().y, c.uv.y, 1e-5f) << c.columna << "," << c.fila;
        EXPECT_NEAR(pieza->uv().w, c.uv.w, 1e-5f);
        EXPECT_NEAR(pieza->uv().h, c.uv.h, 1e-5f);
        // 50 pixels to a world unit, pivot in the middle.
        EXPECT_NEAR(pieza->worldSize().x, 0.5f, 1e-5f);
        // The picture's 2 x 1.2 units split over 4 columns and 2 rows give 0.5 x 0.6.
        EXPECT_NEAR(pieza->worldSize().y, 0.6f, 1e-5f);
        EXPECT_EQ(pieza->pivot(), (Vec2{0.5f, 0.5f}));
    }
}

TEST(MosaicoCelda, InsideItsOwnCellMeansCloserThanHalfACellBothWays) {
    Harness h{{.registerGameScenes = false}};
    MosaicoTile* tile = nullptr;
    h.Build([&](Engine& e) { tile = &e.CreateObject("Pieza").AddComponent<MosaicoTile>(); });
    // A cell 2 wide and 1 high centred at (1, 0.5).
    tile->ColocacionInicial({1, 0.5f, 0}, 12, nullptr, 2, 1);
    struct Caso {
        Vec3 p;
        bool dentro;
    };
    // Half the cell is 1 across and 0.5 up, and the comparison is strict: x = 1.99 is 0.99 from
    // the centre and inside, x = 2 is exactly 1 away and outside. The edge cases use numbers a
    // float holds exactly, so rounding cannot tip them.
    for (const Caso& c : std::vector<Caso>{{{1, 0.5f, 0}, true},
                                           {{1.99f, 0.99f, -3}, true},  // the height does not count
                                           {{2, 0.5f, 0}, false},       // exactly half a cell across
                                           {{0, 0.5f, 0}, false},
                                           {{1, 1, 0}, false},  // exactly half a cell up
                                           {{1, 0, 0}, false},
                                           {{0.01f, 0.01f, 0}, true}})
        EXPECT_EQ(tile->ComprobarPosicion(c.p), c.dentro) << c.p.x << " " << c.p.y;
}

}  // namespace
