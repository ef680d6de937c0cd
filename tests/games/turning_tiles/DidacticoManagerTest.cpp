// The turning tiles in their own scene, opened as the menu would open them (game state from the logo
// scene, a level and a theme): the piece selector, the board chosen and its tiles' sides, the turns and
// the taps each start needs, the count of right tiles, the win with its stars, the taps that must not
// count (before the board, on the boards not in play, after the win, while paused), and the hint.
// With TIKO_CAPTURAS=<folder> set, each board is also saved as a picture while a tile turns.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "../../menu/MenuFixture.h"
#include "core/Cadena.h"
#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/SelectorPiezas.h"
#include "games/turning_tiles/DidacticoManager.h"
#include "games/turning_tiles/PistaFichas.h"
#include "games/turning_tiles/TileController.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "scenes/LevelShell.h"
#include "support/GameHarness.h"
#include "support/LabelInk.h"
#include "support/PanelStars.h"
#include "support/TouchAreas.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using HarnessOptions = tiko::testing::GameHarnessOptions;
using tiko::DidacticoManager;
using tiko::GameManager;
using tiko::TileController;
using tiko::TiposPieza;

// Plays the turning tiles scene from the piece selector to the win, by taps and by direct calls
// where a tap could not reach. Abrir goes through the "company" scene to set level and theme
// before loading "Rompecabezas"; Elegir must follow it before a board can be played, since the
// scene first waits for a choice of pieces. Tocar, Toques and Resolver then turn tiles until side
// 0 shows, which is what counts as right. The tests read the outcome from DidacticoManager, the
// tiles and the recorded analytics events. Each Abrir replaces h, gm and m, so tiles fetched
// earlier are no longer valid.
struct FichasTest : ::testing::Test {
    std::unique_ptr<Harness> h;
    GameManager* gm = nullptr;
    DidacticoManager* m = nullptr;

    void Abrir(int nivel, int tema = 0, HarnessOptions opciones = {}) {
        // Without this the new harness would be built while the old one was still alive, because
        // the assignment below destroys the old one only after make_unique has returned.
        h.reset();
        h = std::make_unique<Harness>(opciones);
        h->Load("company");
        h->Step();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");  // the test opens the game itself
        gm->SetNivel(nivel);
        gm->SetEscenario(3);
        gm->SetTematica(tema);
        gm->OrdenJuego = 9;
        h->Load("Rompecabezas");
        h->Step();
        m = DidacticoManager::Instance();
        ASSERT_NE(m, nullptr);
    }
    tiko::SelectorPiezas* Selector() const {
        // The true asks for inactive objects as well, so the selector is found even while its
        // panel is hidden; SelectorAbierto then tells the two states apart.
        auto v = h->engine().FindObjectsOfType<tiko::SelectorPiezas>(true);
        return v.empty() ? nullptr : v.front();
    }
    bool SelectorAbierto() const { return Selector() && Selector()->gameObject().activeInHierarchy(); }
    // The board of that option, as the selector hands it over, once it has come.
    void Elegir(int indice) {
        ASSERT_TRUE(h->StepUntil([&] { return SelectorAbierto(); }, 2));
        // Takes the place of the selector's play button. The argument is the position in the list
        // of boards, not the number of pieces: 0 to 3 stand for 2, 4, 6 and 9.
        m->FinSeleccionPiezas(indice);
        ASSERT_TRUE(h->StepUntil([&] { return m->TableroPreparado(); }, 2));
        h->StepSeconds(0.6f);  // the board pops in
    }
    // A finger's tap on a tile, and the turn played out.
    void Tocar(TileController* t) {
        h->TapWorld(t->transform().position().xy());
        // A turn takes several frames, and CaraVisible is read straight after this by Toques, so
        // the tile has to come to rest first.
        h->StepUntil([&] { return !t->Girando(); }, 2);
    }
    // Counts the taps a tile needs to come right: from side 1 it goes 2, 3, 0, which makes 3. A
    // tile already right gives 0. The limit of 8, two full rounds, ends the loop if a tile doesn't
    // respond.
    int Toques(TileController* t) {
        int n = 0;
        while (t->CaraVisible() != 0 && n < 8) {
            Tocar(t);
            ++n;
        }
        return n;
    }
    void Resolver() {
        // On a board in play this brings the last tile right too, and so wins the game.
        for (TileController* t : m->TilesEnJuego()) Toques(t);
    }
    int Resultados(const std::string& resultado) const {
        int n = 0;
        // Events without a "resultado" are skipped. The result is a running total for this
        // harness, so a test can show that something happened exactly once.
        for (const auto& ev : h->engine().analytics().events())
            if (auto it = ev.params.find("resultado");
                it != ev.params.end() && std::get<std::string>(it->second) == resultado)
                ++n;
        return n;
    }
    // Finds the shell's layer by name and gives its current state, or an empty text when the
    // controller has no such layer.
    std::string EstadoNivel() const {
        const Animator* a = m->gameObject().GetComponent<Animator>();
        for (size_t i = 0; i < a->controller->layers.size(); ++i)
            if (a->controller->layers[i].name == tiko::kLevelShellLayer) return a->currentState(static_cast<int>(i));
        return {};
    }
};

TEST_F(FichasTest, EachBoardCutsTheFourPicturesIntoItsPiecesAndOnlyItsTilesGetSides) {
    struct Caso {
        int indice, piezas, columnas, filas;
    };
    for (const Caso& c : {Caso{0, 2, 1, 2}, Caso{1, 4, 2, 2}, Caso{2, 6, 3, 2}, Caso{3, 9, 3, 3}}) {
        SCOPED_TRACE(c.piezas);
        // There are four boards and the themes used are 0 to 2, so the last board goes back to
        // theme 0.
        Abrir(1, c.indice % 3, {.language = "en"});
        Elegir(c.indice);
        EXPECT_EQ(m->PiezasPuzzle(), c.piezas);
        const tiko::CategoriaSO& cat = m->Categoria();
        ASSERT_GE(cat.Variantes.size(), 4u);
        EXPECT_EQ(m->Modelo->sprite, cat.Variantes[0].Imagen);
        EXPECT_EQ(h->Get<TextMesh>("Titulo")->text(), gm->Localizar(cat.Variantes[0].Nombre));
        // A name missing from the string table could come back unchanged and still pass the line
        // above; this makes sure that it was translated.
        EXPECT_NE(h->Get<TextMesh>("Titulo")->text(), cat.Variantes[0].Nombre) << "the name in English";

        int enJuego = 0;
        for (TileController* t : m->Tiles) {
            // The scene holds the tiles of all four boards at once, and PiezasPuzzle tells which
            // board a tile belongs to.
            const bool delTablero = t->PiezasPuzzle == c.piezas;
            EXPECT_EQ(t->gameObject().activeInHierarchy(), delTablero);
            if (!delTablero) {
                EXPECT_EQ(t->Opciones[0]->sprite, nullptr) << "a tile of another board never gets sides";
                continue;
            }
            ++enJuego;
            // Places are numbered row by row. On the 3 x 3 board place 5 is column 5 % 3 = 2 and
            // row 5 / 3 = 1, so its piece must start at 2/3 across and 1/3 down the picture.
            const int col = t->PosicionPieza % c.columnas, fila = t->PosicionPieza / c.columnas;
            for (size_t s = 0; s < TileController::kCaras; ++s) {
                const SpriteRef& pieza = t->Opciones[s]->sprite;
                ASSERT_NE(pieza, nullptr);
                // Side s is cut from picture s, so once every tile shows the same side the board
                // shows one whole picture.
                EXPECT_EQ(pieza->texture()->name(), cat.Variantes[s].Imagen->texture()->name());
                // Row 0 at the top of the picture; the whole picture covers the board.
                EXPECT_NEAR(pieza->uv().x, float(col) / float(c.columnas), 1e-3f);
                EXPECT_NEAR(pieza->uv().y, float(fila) / float(c.filas), 1e-3f);
                EXPECT_NEAR(pieza->uv().w, 1.f / float(c.columnas), 1e-3f);
                // The pieces keep the size of the board whatever their number, so on the six-piece
                // board they are a third wide and half high, and not square.
                EXPECT_NEAR(pieza->worldSize().x, m->TamanoTablero / float(c.columnas), 1e-3f);
                EXPECT_NEAR(pieza->worldSize().y, m->TamanoTablero / float(c.filas), 1e-3f);
            }
            EXPECT_NE(t->CaraVisible(), 0) << "every tile starts turned away";
        }
        EXPECT_EQ(enJuego, c.piezas);
        bool entra = false;
        // The event carries the board's index, not its piece count, and then the level: six pieces
        // at level 1 is RompecabezasD2N1.
        for (const auto& ev : h->engine().analytics().events())
            entra |= ev.name == "RompecabezasD" + std::to_string(c.indice) + "N1";
        EXPECT_TRUE(entra);
    }
}

TEST_F(FichasTest, AStartOfThreeQuartersNeedsOneTapAQuarterThreeAndARightTileTurnedAwayFour) {
    Abrir(2);
    Elegir(3);
    std::set<int> inicios;
    for (TileController* t : m->TilesEnJuego()) {
        const int cara = t->CaraVisible();
        inicios.insert(cara);
        const int correctas = m->PiezasCorrectas();
        // Sides go up by one with each tap and wrap after 3, so a tile starting at side 3 needs
        // one tap and one at side 1 needs three.
        EXPECT_EQ(Toques(t), 4 - cara) << "started at " << 90 * cara;
        EXPECT_EQ(m->PiezasCorrectas(), correctas + 1);
        // Stops with one tile still wrong, since the last one would win and end the game.
        if (m->PiezasCorrectas() == m->PiezasPuzzle() - 1) break;
    }
    EXPECT_EQ(inicios, (std::set<int>{1, 2, 3})) << "a quarter, a half and three quarters all come";

    Abrir(0);
    // Four pieces, so a single right tile doesn't end the game and can still be turned away.
    Elegir(1);
    TileController* t = m->TilesEnJuego()[0];
    Toques(t);
    ASSERT_EQ(m->PiezasCorrectas(), 1);
    // Tocar would wait for the turn to finish; here the count has to be read while the tile is
    // still moving.
    h->TapWorld(t->transform().position().xy());
    EXPECT_TRUE(t->Girando());
    EXPECT_EQ(m->PiezasCorrectas(), 0) << "the count drops as the tile leaves";
    h->StepUntil([&] { return !t->Girando(); }, 2);
    // One tap took it to side 1, and three more go through 2 and 3 back to 0.
    EXPECT_EQ(Toques(t), 3) << "four taps in all to come back";
    EXPECT_EQ(m->PiezasCorrectas(), 1);
}

TEST_F(FichasTest, EachTurnLiftsShiftsOrBobsHalfWayAndEndsWithTheNextSideFacingTheViewer) {
    Abrir(1);
    Elegir(3);
    std::set<TiposPieza> vistos;
    for (TileController* t : m->TilesEnJuego()) {
        // One tile of each kind of movement is enough; the size check at the end shows that this
        // board had all three.
        if (vistos.count(t->TipoPieza)) continue;
        vistos.insert(t->TipoPieza);
        SCOPED_TRACE(static_cast<int>(t->TipoPieza));
        const int antes = t->CaraVisible();
        h->engine().gestures().Tap(h->WorldToScreen(t->transform().position()));
        // The remainder by 90 gives the progress within the current quarter, whatever side the
        // tile started from: 224 degrees leaves 44. The wait stops near the middle of the turn,
        // where the tile is furthest from its place.
        ASSERT_TRUE(h->StepUntil([&] { return t->Girando() && std::fmod(t->AnguloActual(), 90.f) >= 44.f; }, 1));
        const Vec3 p = t->Pieza->localPosition();
        switch (t->TipoPieza) {
            case TiposPieza::vertical:
                EXPECT_NEAR(p.y, t->Desplazamiento, 0.05f);
                break;
            case TiposPieza::horizontal:
                EXPECT_NEAR(p.x, t->Desplazamiento, 0.05f);
                break;
            case TiposPieza::cenral:
                EXPECT_NEAR(p.z, -TileController::kAcercamiento, 0.1f);
                break;
        }
        h->StepUntil([&] { return !t->Girando(); }, 2);
        // The remainder covers the step from side 3 back to side 0.
        EXPECT_EQ(t->CaraVisible(), (antes + 1) % 4);
        EXPECT_NEAR(Vec3::Distance(t->Pieza->localPosition(), {}), 0.f, 1e-3f) << "at rest in its place";
        // The side now shown faces the viewer; the one opposite faces away, the other two are edge-on.
        for (int s = 0; s < TileController::kCaras; ++s) {
            const float z = t->Opciones[static_cast<size_t>(s)]->transform().forward().z;
            // How many quarters side s is from the one shown; the + 4 keeps the value from going
            // negative. With side 1 showing, side 3 gives 2 and faces away, while side 0 gives 3
            // and is edge-on.
            const int d = (s - t->CaraVisible() + 4) % 4;
            EXPECT_NEAR(z, d == 0 ? 1.f : (d == 2 ? -1.f : 0.f), 1e-3f) << "side " << s;
        }
    }
    EXPECT_EQ(vistos.size(), 3u);
}

TEST_F(FichasTest, StarsFallEveryThreeSecondsPerTwoPiecesFromTenToOne) {
    struct Caso {
        float segundos;
        int piezas, estrellas;
    };
    // A star goes for every three seconds per pair of pieces, with the odd piece ignored: nine
    // pieces count as four pairs, so 12 s a star, and 60 s costs 5. The result never drops below
    // 1, as 100 s shows. With 0 or 1 piece it is reckoned as one pair, so 5 s costs one star and
    // nothing is divided by zero.
    for (const Caso& c : {Caso{2.9f, 2, 10}, Caso{3.f, 2, 9}, Caso{27.f, 2, 1}, Caso{100.f, 2, 1}, Caso{5.9f, 4, 10},
                          Caso{6.f, 4, 9}, Caso{8.9f, 6, 10}, Caso{9.f, 6, 9}, Caso{11.9f, 9, 10}, Caso{12.f, 9, 9},
                          Caso{60.f, 9, 5}, Caso{5.f, 0, 9}, Caso{5.f, 1, 9}})
        EXPECT_EQ(DidacticoManager::EstrellasPorTiempo(c.segundos, c.piezas), c.estrellas)
            << c.segundos << " s, " << c.piezas << " pieces";
}

TEST_F(FichasTest, TheLastRightTileWinsOnceAndAfterItNoTileTurns) {
    Abrir(1);
    Elegir(0);
    const int antes = gm->Estrellas();
    Resolver();
    // Play stops at once, while the reward follows after kEsperaFinal; the next step waits that
    // out.
    EXPECT_FALSE(m->Jugando());
    h->StepSeconds(DidacticoManager::kEsperaFinal + 0.1f);
    ASSERT_EQ(Resultados("Gana"), 1);
    const float t = h->engine().time().time() - m->TiempoInicial();
    const int estrellas = gm->Estrellas() - antes;
    EXPECT_EQ(estrellas, DidacticoManager::EstrellasPorTiempo(t, 2));
    EXPECT_GE(estrellas, 1);
    EXPECT_EQ(gm->OrigenDeEstrellas, 0);
    // 9 is the OrdenJuego that Abrir set for this game.
    EXPECT_EQ(tiko::DatosJuego::GetJugado(9), 1);
    ASSERT_TRUE(h->StepUntil([&] { return EstadoNivel() == "BienTotal"; }, 3));
    EXPECT_EQ(h->Get<TextMesh>("NumeroEstrellas")->text(), std::to_string(estrellas));
    EXPECT_EQ(rt::testing::PanelStars(h->engine()), "***") << estrellas;  // a quick win

    // Turning a solved tile away and back again neither turns it nor wins a second time.
    for (TileController* f : m->TilesEnJuego()) {
        // Four presses would make a whole round and leave the tile right again, so a game that
        // still accepted them could win twice. The wait that follows leaves time for such a turn
        // to show.
        for (int i = 0; i < 4; ++i) f->ProcesarPulsacion();
        h->StepSeconds(1.2f);
        EXPECT_FALSE(f->Girando());
        EXPECT_EQ(f->CaraVisible(), 0);
    }
    EXPECT_EQ(Resultados("Gana"), 1);
    EXPECT_EQ(gm->Estrellas(), antes + estrellas);
}

TEST_F(FichasTest, TapsBeforeTheBoardOnOtherBoardsAndDuringThePauseTurnNothing) {
    Abrir(0);
    // While the selector is up, no tile turns, and nothing counts.
    for (TileController* t : m->Tiles) t->ProcesarPulsacion();
    h->Step();
    for (TileController* t : m->Tiles) EXPECT_FALSE(t->Girando());
    EXPECT_EQ(m->PiezasCorrectas(), 0);

    Elegir(1);
    // These tiles were given no sides, so a turn here would work on a tile that has nothing to
    // show.
    for (TileController* t : m->Tiles)
        if (t->PiezasPuzzle != 4) t->ProcesarPulsacion();
    h->Step();
    for (TileController* t : m->Tiles)
        if (t->PiezasPuzzle != 4) {
            EXPECT_FALSE(t->Girando());
        }

    m->SetPausa(true);
    h->StepSeconds(0.6f);
    ASSERT_TRUE(m->EstadoPausa());
    TileController* f = m->TilesEnJuego()[0];
    const float angulo = f->AnguloActual();
    f->ProcesarPulsacion();
    h->Step();
    EXPECT_FALSE(f->Girando());
    // Compared exactly: a paused tile must not have moved even a little.
    EXPECT_EQ(f->AnguloActual(), angulo);

    // The tap on the continue button is the button's alone, by finger or by mouse, though a tile lies
    // under it.
    for (bool raton : {false, true}) {
        SCOPED_TRACE(raton ? "mouse" : "finger");
        // The finger's round uses the pause set above. Its tap ended that pause, so the mouse's
        // round has to open the window again, this time with the button on screen.
        if (raton) {
            ASSERT_TRUE(h->Tap("BotonPausa"));
            h->StepSeconds(0.6f);
        }
        ASSERT_TRUE(m->EstadoPausa());
        Vec2 continuar;
        ASSERT_TRUE(h->ScreenCentre("BotonContinuar", continuar));
        const Vec3 bajo = h->engine().mainCamera()->ScreenToWorldPoint({continuar.x, continuar.y, 10});
        // Lays the tile under the continue button at its own depth, so a press that went through
        // the button would hit it.
        f->transform().SetPosition({bajo.x, bajo.y, f->transform().position().z});
        h->Step();
        h->TapWorld(bajo.xy(), raton);
        EXPECT_FALSE(m->EstadoPausa());
        EXPECT_FALSE(f->Girando());
        // The angle is checked again after the window has closed, in case the press was kept and
        // only acted on later.
        h->StepSeconds(0.5f);  // the window closes
        EXPECT_EQ(f->AnguloActual(), angulo);
    }
    // Once it has closed, a tap there turns the tile.
    h->TapWorld(f->transform().position().xy());
    EXPECT_TRUE(f->Girando());
}

TEST_F(FichasTest, TheSelectorOffersTheFourBoardsAndPlayBringsTheChosenOne) {
    Abrir(2);
    ASSERT_TRUE(h->StepUntil([&] { return SelectorAbierto(); }, 2));
    h->StepSeconds(0.5f);
    EXPECT_EQ(Selector()->_opciones, (std::vector<int>{2, 4, 6, 9}));
    // The list has four entries, so index 3 is the nine-piece board, and one press down leads to
    // 6.
    EXPECT_EQ(Selector()->Indice(), 3) << "level 2 opens at the last board";
    ASSERT_TRUE(h->Tap(tiko::SelectorPiezas::kBotonBajar));
    EXPECT_EQ(h->Get<TextMesh>("NumeroPiezas")->text(), "6");
    ASSERT_TRUE(h->Tap(tiko::SelectorPiezas::kBotonPlay));
    // The result is left unchecked, because the button may no longer accept a tap. What matters is
    // that the board is entered only once, which the count of "Entra" shows.
    h->Tap(tiko::SelectorPiezas::kBotonPlay);  // a second press while the panel goes
    ASSERT_TRUE(h->StepUntil([&] { return m->TableroPreparado(); }, 2));
    EXPECT_EQ(m->PiezasPuzzle(), 6);
    EXPECT_EQ(Resultados("Entra"), 1);
    // Index 0 would mean two pieces; the board already chosen has to stay.
    m->FinSeleccionPiezas(0);  // a late hand-over changes nothing either
    EXPECT_EQ(m->PiezasPuzzle(), 6);
    EXPECT_EQ(Resultados("Entra"), 1);
}

TEST_F(FichasTest, TheHintGoesToATileStillWrongAndComesBackAfterTenSecondsWithoutARightTile) {
    Abrir(0);
    Elegir(1);
    auto* pista = h->Get<tiko::PistaFichas>("PistaFichas");
    ASSERT_NE(pista, nullptr);
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 2));
    TileController* f = pista->FichaMostrada();
    ASSERT_NE(f, nullptr);
    const int cara = f->CaraVisible();
    EXPECT_NE(cara, 0);
    // Two seconds of the hint moving over the tile must not turn it: only the child's own taps do.
    h->StepSeconds(2.f);
    EXPECT_EQ(f->CaraVisible(), cara) << "the hand only shows";

    // The tile comes right, which hides the hint and starts its wait afresh. 9.5 s without it and
    // then at most one more place its return at about ten seconds.
    Toques(f);
    EXPECT_FALSE(pista->Mostrando());
    h->StepSeconds(9.5f);
    EXPECT_FALSE(pista->Mostrando()) << "a tile came right: ten seconds again";
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 1));
    // The tile shown before is now right, so the hint must have moved on to another.
    EXPECT_NE(pista->FichaMostrada(), f);

    if (const char* carpeta = std::getenv("TIKO_CAPTURAS")) {
        for (int indice = 0; indice < 4; ++indice)
            for (auto [w, alto] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
                Abrir(1, indice % 3, {.seed = 5, .width = w, .height = alto});
                Elegir(indice);
                auto tiles = m->TilesEnJuego();
                // One tile is solved and the last one is caught in mid-turn, so the saved picture
                // shows both states. The turn is started with a bare tap, since Tocar would play
                // it to the end.
                Toques(tiles[0]);
                TileController* ultimo = tiles.back();
                h->engine().gestures().Tap(h->WorldToScreen(ultimo->transform().position()));
                h->StepUntil([&] { return ultimo->Girando() && std::fmod(ultimo->AnguloActual(), 90.f) >= 40.f; }, 1);
                h->engine().SaveScreenshot(std::string(carpeta) + "/rompecabezas_" + std::to_string(m->PiezasPuzzle()) +
                                           "_" + std::to_string(w) + "x" + std::to_string(alto) + ".png");
            }
    }
}

TEST_F(FichasTest, WithoutGameStateTheStartUpRunsFirst) {
    // This harness never loads "company", so there is no game state, and the scene has to send the
    // player back there instead of starting.
    Harness solo;
    solo.Load("Rompecabezas");
    solo.Step();
    EXPECT_EQ(solo.engine().scenes().activeScene(), "company");
}

TEST_F(FichasTest, OnEveryScreenShapeEachTileAndButtonIsWholeAFingerWideAndClearOfTheOthers) {
    for (auto [w, alto] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                           std::pair{1560, 720}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(alto));
        Abrir(2, 0, {.width = w, .height = alto});
        ASSERT_TRUE(h->StepUntil([&] { return SelectorAbierto(); }, 2));
        h->StepSeconds(0.6f);
        // The selector covers the scene here, so the tiles must not yet offer any touch areas;
        // they are counted after the choice below.
        EXPECT_EQ(rt::testing::TouchAreas(h->engine()).size(), 4u) << "the selector's three buttons and the pause";
        EXPECT_EQ(rt::testing::TouchAreaFaults(h->engine()), std::vector<std::string>{});
        // Index 3 is the nine-piece board, which has the smallest tiles and so is the hardest case
        // for the finger's width.
        m->FinSeleccionPiezas(3);
        ASSERT_TRUE(h->StepUntil([&] { return m->TableroPreparado(); }, 2));
        h->StepSeconds(0.6f);
        EXPECT_EQ(rt::testing::TouchAreas(h->engine()).size(), 10u) << "nine tiles and the pause";
        EXPECT_EQ(rt::testing::TouchAreaFaults(h->engine()), std::vector<std::string>{});
    }
}

// Every model's name keeps to its plate in every language, as drawn: Chinese stood taller than the plate.
TEST(FichasTitulo, EveryModelsNameKeepsToItsPlateInEveryLanguage) {
    tiko::testing::MenuFixture f({.width = 1024, .height = 768});
    ASSERT_TRUE(f.Arrancar(7));
    f.h.Load("Rompecabezas");
    f.h.StepSeconds(1.f);
    TextMesh& titulo = *f.h.Get<TextMesh>("Titulo");
    // rompecabezas_title_plate, 360 x 92: the plate from x 4 to 356 and y 2 to 86, within its edge (drawn 5
    // wide) and a little in from its round ends.
    const rt::testing::ScreenBox placa =
        rt::testing::PicturePart(f.h, *f.h.Get<SpriteRenderer>("PlacaTitulo"), 360, 92, 12, 4.5f, 348, 83.5f);
    int nombres = 0;
    for (const tiko::CategoriaSO& c : f.gm().Categorias)
        for (const tiko::VarianteSO& v : c.Variantes) {
            ++nombres;
            for (const char* idioma : tiko::Cadena::Idiomas) {
                // The language has to be set before Localizar is called, as that call fetches the
                // text in the current one. The step after it lets the label be laid out before its
                // ink is measured.
                f.gm().SeleccionarIdioma(idioma);
                titulo.gameObject().GetComponent<tiko::Localizator>()->Localizar(v.Nombre);
                f.h.Step();
                // The allowed box keeps half of the 5 wide edge free above and below, 2 + 2.5 =
                // 4.5 and 86 - 2.5 = 83.5, and 8 at each round end, from 12 to 348. The language
                // and text are passed along to name the label that sticks out.
                rt::testing::ExpectInkWithin(rt::testing::LabelInk(f.h.engine(), titulo), placa,
                                             std::string(idioma) + " " + titulo.text());
            }
        }
    // Guards against passing on nothing: with empty categories the loops above would check no name
    // at all.
    EXPECT_GT(nombres, 10);
}

}  // namespace
