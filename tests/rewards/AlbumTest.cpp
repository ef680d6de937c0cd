// The album's book on its own: the layering of its sheets, the opening turn and the turns asked for,
// what half a turn shows, turns past either end (turning always ends), which pages take taps, and the
// arrows while a leaf turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "core/BotonGenerico.h"
#include "core/InputManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/Album.h"
#include "rewards/BotonFicha.h"
#include "rewards/ColeccionablesManager.h"
#include "scenes/SceneKit.h"

namespace {

using tiko::Album;
using tiko::ColeccionablesManager;
using E = ColeccionablesManager::Estados;
namespace kit = tiko::kit;

// A button on a sheet that counts its presses, to see which page a tap reaches.
struct BotonHoja : tiko::BotonGenerico {
    int pulsaciones = 0;
    bool ProcesarPulsacion() override {
        ++pulsaciones;
        return true;
    }
};

// A book of `hojas` sheets, each with a picture (order 2), a label (order 3) and a button at the same
// place, its manager and its arrows, opened in a running game.
struct Libro {
    tiko::testing::MenuFixture f;
    Album* album = nullptr;
    ColeccionablesManager* m = nullptr;

    void Abrir(int hojas, int paginas = 0) {
        if (!tiko::GameManager::Instance()) EXPECT_TRUE(f.Arrancar(7));
        f.gm().SetPaginasAPasar(paginas);
        f.h.engine().scenes().Register("Libro", [hojas](rt::Engine& e) {
            kit::Camera(e);
            e.CreateObject("InputManager").AddComponent<tiko::InputManager>();
            auto& manager = kit::Empty(e, {.name = "ColeccionablesManager"}).AddComponent<ColeccionablesManager>();
            rt::GameObject& libro = kit::Empty(e, {.name = "Album"});
            Album& a = libro.AddComponent<Album>();
            manager._album = &a;
            for (int i = 0; i < hojas; ++i) {
                // Made elsewhere in the scene and moved: the album takes them in.
                rt::GameObject& hoja = kit::Empty(e, {.name = "Hoja" + std::to_string(i), .position = {3, 1, 0}});
                kit::Sprite(e, {.name = "Papel" + std::to_string(i), .picture = "star", .order = 2, .parent = &hoja});
                kit::Label(e, {.name = "Texto" + std::to_string(i), .text = "x", .order = 3, .parent = &hoja});
                kit::Button<BotonHoja>(e, {.name = "Boton" + std::to_string(i), .parent = &hoja, .box = {2, 2}});
                a._hojas.push_back(&hoja);
            }
            for (auto [nombre, x] : {std::pair{"FlechaAtras", -7.f}, std::pair{"FlechaAdelante", 7.f}}) {
                auto& flecha =
                    kit::Button<tiko::BotonFicha>(e, {.name = nombre, .picture = "star", .position = {x, 0, 0}});
                flecha.Entrada = x < 0 ? "FichaAtras" : "FichaAdelante";
                flecha._visible = false;
                (x < 0 ? manager._botonAtras : manager._botonAdelante) = &flecha;
            }
        });
        f.h.Load("Libro");
        f.h.Step();
        album = f.h.Get<Album>("Album");
        m = f.h.Get<ColeccionablesManager>("ColeccionablesManager");
        ASSERT_TRUE(album && m);
    }
    rt::GameObject& Hoja(int i) { return *album->_hojas[static_cast<size_t>(i)]; }
    // Which sheets are shown: "10100" for sheets 0 and 2.
    std::string Vistas() {
        std::string s;
        for (rt::GameObject* h : album->_hojas) s += h->activeSelf() ? '1' : '0';
        return s;
    }
    bool Terminado() { return m->estado == E::esperandoEntrada; }
};

TEST(AlbumHojas, EachSheetDrawsAboveTheRightPagesAfterItAndTheLeftPagesBeforeIt) {
    // n = 5: right-hand pages 0, 2, 4 from the top down, left-hand pages 3 over 1.
    const int bases5[] = {3000, 1500, 2000, 2500, 1000};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Album::BaseHoja(i, 5), bases5[i]) << i;
    const int bases7[] = {4000, 1500, 3000, 2500, 2000, 3500, 1000};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Album::BaseHoja(i, 7), bases7[i]) << i;

    Libro l;
    l.Abrir(5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        rt::GameObject& hoja = l.Hoja(i);
        EXPECT_EQ(hoja.transform().parent(), &l.album->transform());
        EXPECT_EQ(hoja.transform().localPosition(), (rt::Vec3{0, 0, 0}));
        EXPECT_EQ(hoja.GetComponentInChildren<rt::SpriteRenderer>(true)->sortingOrder, bases5[i] + 2);
        EXPECT_EQ(hoja.GetComponentInChildren<rt::TextMesh>(true)->sortingOrder, bases5[i] + 3);
    }
}

TEST(AlbumGiro, OpensOnItsCoverTurnsOnceBySelfThenAsAskedAndEndsWithTheBackArrowOnly) {
    Libro l;
    l.Abrir(5, 1);
    EXPECT_EQ(l.album->Pagina(), 0);
    EXPECT_EQ(l.Vistas(), "10101") << "the right-hand pages stacked, no left-hand page yet";
    EXPECT_EQ(l.m->estado, E::inicial);
    l.f.h.StepSeconds(1.1f);
    EXPECT_FALSE(l.album->Girando()) << "the first turn waits 1.2 s";
    l.f.h.StepSeconds(0.2f);
    EXPECT_TRUE(l.album->Girando());
    EXPECT_EQ(l.album->Pagina(), 2);
    ASSERT_TRUE(l.f.h.StepUntil([&] { return l.Terminado(); }, 3));
    EXPECT_EQ(l.album->Pagina(), 4) << "one turn more, as the menu asked";
    EXPECT_EQ(l.Vistas(), "01011");
    for (int i : {0, 2}) EXPECT_NEAR(l.Hoja(i).transform().localEulerAngles().y, 180, 0.01f) << i;
    for (int i : {1, 3, 4}) EXPECT_NEAR(l.Hoja(i).transform().localEulerAngles().y, 0, 0.01f) << i;
    EXPECT_TRUE(l.m->_botonAtras->Visible());
    EXPECT_FALSE(l.m->_botonAdelante->Visible()) << "the last spread";
    EXPECT_EQ(l.album->paginasAPasar, 0);
}

TEST(AlbumGiro, HalfWayTheTurningLeafShowsItsOtherSide) {
    Libro l;
    l.Abrir(3);
    ASSERT_TRUE(l.f.h.StepUntil([&] { return l.album->Girando(); }, 2));
    l.f.h.StepSeconds(0.3f);
    // The leaving right-hand page narrows toward the spine; its back is not shown yet.
    EXPECT_TRUE(l.Hoja(0).activeSelf());
    EXPECT_FALSE(l.Hoja(1).activeSelf());
    const float a = l.Hoja(0).transform().localEulerAngles().y;
    EXPECT_GT(a, 30);
    EXPECT_LT(a, 90);
    l.f.h.StepSeconds(0.3f);
    EXPECT_FALSE(l.Hoja(0).activeSelf());
    EXPECT_TRUE(l.Hoja(1).activeSelf());
    const float b = l.Hoja(1).transform().localEulerAngles().y;
    EXPECT_GT(b, -90);
    EXPECT_LT(b, -30);
    EXPECT_NEAR(l.Hoja(0).transform().localEulerAngles().y, b + 180, 0.01f);
}

TEST(AlbumGiro, TurnsPastEitherEndMoveNoLeafAndStillEndTheTurning) {
    struct Caso {
        int hojas, paginas;
        int pagina;  // where the book lies open when turning is over
        bool atras, adelante;
    };
    const Caso casos[] = {
        {5, 9, 4, true, false},   // more turns than the book has: cut to what remains
        {3, 2, 2, true, false},   // a single turn left
        {1, 0, 0, false, false},  // a single spread: the opening turn cannot be made
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.hojas) + " sheets, " + std::to_string(c.paginas) + " turns");
        Libro l;
        l.Abrir(c.hojas, c.paginas);
        ASSERT_TRUE(l.f.h.StepUntil([&] { return l.Terminado(); }, 6)) << "turning ended";
        EXPECT_EQ(l.album->Pagina(), c.pagina);
        EXPECT_FALSE(l.album->Girando());
        EXPECT_EQ(l.m->_botonAtras->Visible(), c.atras);
        EXPECT_EQ(l.m->_botonAdelante->Visible(), c.adelante);
        // A word asking past the end turns nothing and ends at once, leaving the book usable.
        EXPECT_TRUE(l.m->EntradaMenu("FichaAdelante"));
        EXPECT_EQ(l.m->estado, E::esperandoEntrada);
        EXPECT_EQ(l.album->Pagina(), c.pagina);
        EXPECT_EQ(l.m->_botonAtras->Visible(), c.atras);
    }
}

TEST(AlbumGiro, OnlyTheTwoPagesOfTheOpenSpreadTakeTaps) {
    Libro l;
    l.Abrir(5);
    ASSERT_TRUE(l.f.h.StepUntil([&] { return l.Terminado(); }, 4));
    for (int i = 0; i < 5; ++i)
        for (rt::Collider2D* c : l.Hoja(i).GetComponentsInChildren<rt::Collider2D>(true))
            EXPECT_EQ(c->enabled(), i == 1 || i == 2) << i;
    // The buttons of sheet 2 and of sheet 4 below it share a place: the open page takes the tap.
    l.f.h.TapWorld({0, 0});
    EXPECT_EQ(l.f.h.Get<BotonHoja>("Boton2")->pulsaciones, 1);
    EXPECT_EQ(l.f.h.Get<BotonHoja>("Boton4")->pulsaciones, 0);
}

TEST(AlbumFlechas, HiddenWhileALeafTurnsFadedInAfterwards) {
    Libro l;
    l.Abrir(5);
    ASSERT_TRUE(l.f.h.StepUntil([&] { return l.Terminado(); }, 4));
    tiko::BotonFicha& adelante = *l.m->_botonAdelante;
    l.f.h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(adelante.Alpha(), 1);
    ASSERT_TRUE(l.f.h.Tap("FlechaAdelante"));
    EXPECT_EQ(l.m->estado, E::pasandoPagina);
    EXPECT_FALSE(adelante.Visible());
    l.f.h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(adelante.Alpha(), 0) << "faded out at 7 a second";
    // A tap on either arrow while the leaf turns reaches nothing.
    l.f.h.TapWorld({7, 0});
    l.f.h.TapWorld({-7, 0});
    ASSERT_TRUE(l.f.h.StepUntil([&] { return l.Terminado(); }, 2));
    EXPECT_EQ(l.album->Pagina(), 4);
    EXPECT_TRUE(l.m->_botonAtras->Visible());
    EXPECT_LT(l.m->_botonAtras->Alpha(), 0.5f) << "fading in";
    l.f.h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(l.m->_botonAtras->Alpha(), 1);
}

}  // namespace
