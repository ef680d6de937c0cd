// The shape puzzle in its own scene, opened as the menu would open it (game state from the logo scene,
// a stage and a level): the picture set and tolerance per stage and level, the draws of pictures and
// start places, touches kept inside the screen's edges, snapping with the finger still down, the rest
// and drift home, bringing to the front, the hint, the end with its stars.
// With TIKO_CAPTURAS=<folder> set, each stage's set is also saved as a picture, half placed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ContenedorCadenas.h"
#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "games/shape_puzzle/ArrastreForma.h"
#include "games/shape_puzzle/PistaPuzzle.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "scenes/LevelShell.h"
#include "support/GameHarness.h"
#include "support/PanelStars.h"
#include "support/TouchAreas.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using HarnessOptions = tiko::testing::GameHarnessOptions;
using tiko::ArrastreForma;
using tiko::ElementoPuzzle;
using tiko::GameManager;
using tiko::PuzzleManager;

// Drives the puzzle scene with injected fingers and mouse drags, then reads back what the
// pictures, sounds, animator layers and saved progress show. Abrir builds a new harness, lets the
// "company" scene bring up the GameManager, writes the level and stage into it and only then loads
// "Puzzle"; until it has run, gm and m are null. The helpers work in world units and convert to
// screen points just before injecting, so the tests don't depend on the screen size. Calling Abrir
// again replaces the harness and both pointers, so objects fetched before that call must not be
// used after it.
struct PuzzleTest : ::testing::Test {
    std::unique_ptr<Harness> h;
    GameManager* gm = nullptr;
    PuzzleManager* m = nullptr;

    // The order matters: the level and stage have to be in the GameManager before "Puzzle" loads,
    // because the scene takes its pictures and tolerance from them. An ASSERT that fails here
    // leaves this function only, not the test that called it.
    void Abrir(int nivel, int etapa, HarnessOptions opciones = {}) {
        h = std::make_unique<Harness>(opciones);
        h->Load("company");
        h->Step();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");  // the test opens the game itself
        gm->SetNivel(nivel);
        gm->SetEscenario(etapa);
        gm->OrdenJuego = 4;
        h->Load("Puzzle");
        h->Step();
        m = PuzzleManager::Instance();
        ASSERT_NE(m, nullptr);
    }
    const ElementoPuzzle& El(int k) const { return m->ElementosPuzzle[static_cast<size_t>(k)]; }
    ArrastreForma& Forma(int k) const { return *m->FormaDe(k); }
    Vec3 Pos(GameObject* o) const { return o->transform().position(); }
    Vec2 Pantalla(Vec3 mundo) const { return h->WorldToScreen(mundo); }
    SpriteRenderer* Sr(GameObject* o) const { return o->GetComponent<SpriteRenderer>(); }
    // Searches the one-shot sounds the audio system has recorded, so it tells that a clip was
    // played at some point, not when or how often.
    bool Sono(const std::string& clip) const {
        for (const auto& s : h->engine().audio().oneShots())
            if (s.clip == clip) return true;
        return false;
    }
    std::string Estado(int capa) const { return m->gameObject().GetComponent<Animator>()->currentState(capa); }
    // Estado wants a layer number, so the shell's layer is looked up by name; the tests then don't
    // depend on its place in the controller. Gives -1 when there is no such layer.
    int CapaNivel() const {
        const Animator* a = m->gameObject().GetComponent<Animator>();
        for (size_t i = 0; i < a->controller->layers.size(); ++i)
            if (a->controller->layers[i].name == tiko::kLevelShellLayer) return static_cast<int>(i);
        return -1;
    }
    // A finger put down on a world point, moved to another over some frames and left down there.
    void Apoyar(Vec3 desde, Vec3 hasta, int frames = 10, int dedo = 3) {
        Input& in = h->engine().input();
        in.Inject({InputEvent::Type::FingerDown, dedo, Pantalla(desde)});
        h->Step();
        // With 10 frames the finger covers a tenth of the way per step and lands exactly on the
        // target at i = 10. The step after each event lets the game handle every position in
        // between, which snapping on the way needs.
        for (int i = 1; i <= frames; ++i) {
            in.Inject(
                {InputEvent::Type::FingerMove, dedo, Pantalla(desde + (hasta - desde) * (float(i) / float(frames)))});
            h->Step();
        }
    }
    // The finger number must be the one given to Apoyar, or the finger put down there stays down.
    void Levantar(Vec3 donde, int dedo = 3) {
        h->engine().input().Inject({InputEvent::Type::FingerUp, dedo, Pantalla(donde)});
        h->Step();
    }
    // Drags element k's picture onto its own silhouette.
    void Colocar(int k) { h->DragWorld(Pos(El(k).Puzzle).xy(), Pos(El(k).Elemento).xy(), 0.3f); }
};

// The first half checks the clamp as plain arithmetic, the second that a real drag goes through
// it.
TEST_F(PuzzleTest, TouchesAreKeptInsideTheScreenEdges) {
    struct Caso {
        Vec2 entrada, salida;
    };
    const int w = 1280, h_ = 720;
    // On 1280 x 720 the margins are 30 at left and right, 20 at the bottom and 50 at the top: 1280
    // - 30 = 1250 and 720 - 50 = 670. The axes are clamped apart, so {1275, 25} changes in x
    // alone, 25 being above the lower limit of 20.
    for (const Caso& c : {Caso{{0, 0}, {30, 20}}, Caso{{1280, 720}, {1250, 670}}, Caso{{640, 360}, {640, 360}},
                          Caso{{10, 700}, {30, 670}}, Caso{{1275, 25}, {1250, 25}}, Caso{{-50, -80}, {30, 20}}}) {
        const Vec2 p = PuzzleManager::AplicarLimites(c.entrada, w, h_);
        EXPECT_FLOAT_EQ(p.x, c.salida.x) << c.entrada.x << "," << c.entrada.y;
        EXPECT_FLOAT_EQ(p.y, c.salida.y) << c.entrada.x << "," << c.entrada.y;
    }
    // A picture dragged off the left edge stops where the clamped finger is.
    Abrir(1, 1);
    const Vec3 inicio = Pos(El(0).Puzzle);
    h->engine().gestures().Drag(Pantalla(inicio), {-200, Pantalla(inicio).y}, 0.3f);
    // Half a second is well short of the two seconds a released picture rests, so its place is
    // read before it starts for home.
    h->StepSeconds(0.5f);
    EXPECT_NEAR(Pantalla(Pos(El(0).Puzzle)).x, 30.f, 1.5f);
}

TEST_F(PuzzleTest, PictureZeroAlwaysShowsTheOthersAreFourOfSixAndTheStartPlacesAreAShuffle) {
    Harness hh;  // a running engine for the draws' random numbers
    std::set<int> imagenesVistas, lugaresDelPrimero;
    for (uint64_t semilla = 1; semilla <= 200; ++semilla) {
        hh.engine().random().Seed(semilla);
        const auto imagenes = PuzzleManager::SortearImagenes();
        const auto lugares = PuzzleManager::SortearLugares();
        ASSERT_EQ(imagenes[0], 0);
        // Four entries and a set of size four: no picture is drawn twice.
        EXPECT_EQ(std::set<int>(imagenes.begin() + 1, imagenes.end()).size(), 4u);
        for (size_t k = 1; k < imagenes.size(); ++k) {
            EXPECT_GE(imagenes[k], 1);
            EXPECT_LE(imagenes[k], 6);
            imagenesVistas.insert(imagenes[k]);
        }
        // Five places that together make up 0 to 4 can only be a permutation, so no two pictures
        // start on the same spot.
        EXPECT_EQ(std::set<int>(lugares.begin(), lugares.end()), (std::set<int>{0, 1, 2, 3, 4}));
        lugaresDelPrimero.insert(lugares[0]);
    }
    // A fair draw of four from six leaves a given picture out one time in three, so over 200 seeds
    // a missing number means that the draw cannot produce it. The seeds are fixed, which makes the
    // outcome repeatable.
    EXPECT_EQ(imagenesVistas, (std::set<int>{1, 2, 3, 4, 5, 6})) << "every picture of the set can come";
    EXPECT_EQ(lugaresDelPrimero.size(), 5u) << "every start place can come first";
}

TEST_F(PuzzleTest, TheStageChoosesThePicturesTheLevelTheToleranceAndEachPlaceShowsOnePictureWithItsName) {
    struct Caso {
        int etapa, nivel;
        const char* primera;  // picture 0 of the stage's set
        const char* nombre;   // its name in English
        int tolerancia;       // entry of the tolerance table
        bool colores;
    };
    // Stage 4 is the one case here with coloured pictures. The last case has neither stage nor
    // level set (-1, -1) and must fall back to the shapes, uncoloured, with the first tolerance,
    // instead of using -1 as an index.
    for (const Caso& c :
         {Caso{0, 1, "animals_dog", "Dog", 1, false}, Caso{1, 2, "transport_car", "Car", 2, false},
          Caso{2, 0, "fruit_apple", "Apple", 0, false}, Caso{4, 1, "puzzle_shape_circle", "Circle", 1, true},
          Caso{-1, -1, "puzzle_shape_circle", "Circle", 0, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.etapa));
        Abrir(c.nivel, c.etapa, {.language = "en"});
        EXPECT_FLOAT_EQ(m->PrecisionSeleccionada, m->AyudaPrecisionNivel[static_cast<size_t>(c.tolerancia)]);
        EXPECT_EQ(m->SpriteElementos()[0]->name(), c.primera);
        EXPECT_EQ(El(0).Nombre->GetComponent<TextMesh>()->text(), c.nombre);

        std::set<std::string> inicios, lugares;
        for (int k = 0; k < PuzzleManager::kElementos; ++k) {
            // ImagenDe gives the picture drawn for place k. The piece, its shadow and its
            // silhouette must all show that same one, or the child could not match them.
            const auto& sprite = m->SpriteElementos()[static_cast<size_t>(m->ImagenDe(k))];
            EXPECT_EQ(Sr(El(k).Puzzle)->sprite, sprite);
            EXPECT_EQ(Sr(El(k).Sombra)->sprite, sprite);
            EXPECT_EQ(Sr(El(k).Elemento)->sprite, sprite);
            EXPECT_TRUE(Sr(El(k).Sombra)->color.a < 1.f && Sr(El(k).Sombra)->color.r == 0) << "a black shadow";
            const Color color = Sr(El(k).Puzzle)->color;
            bool deLaTabla = false;
            // One match in the GameManager's colour table is enough, hence the |= over the whole
            // table.
            for (const auto& cj : gm->Colores) deLaTabla |= cj.Color == color;
            EXPECT_EQ(deLaTabla, c.colores);
            if (!c.colores) {
                EXPECT_EQ(color, Color::White());
            }
            const Vec3 p = Pos(El(k).Puzzle), q = m->PuzzlePosicion[static_cast<size_t>(m->LugarDe(k))];
            EXPECT_FLOAT_EQ(p.x, q.x);
            EXPECT_FLOAT_EQ(p.y, q.y);
            // Positions are compared as text in tenths of a unit: x = 1.27 becomes "12". Five
            // different entries show that the pictures don't start on top of one another.
            inicios.insert(std::to_string(int(p.x * 10)) + "," + std::to_string(int(p.y * 10)));
            lugares.insert(std::to_string(m->LugarDe(k)));
        }
        EXPECT_EQ(inicios.size(), 5u);
        EXPECT_EQ(lugares.size(), 5u);
        // This is the copy the hint moves about; it has to carry the picture of element 0 from the
        // start.
        const auto* fijo = Sr(h->Find("Puzzle1Fijo"));
        ASSERT_NE(fijo, nullptr);
        EXPECT_EQ(fijo->sprite, Sr(El(0).Puzzle)->sprite);
    }
}

TEST_F(PuzzleTest, EveryNameOfEverySetIsInTheStringTableInEveryLanguage) {
    // Any level and stage will do, since the four name lists are read straight from the manager.
    Abrir(0, 0);
    std::string error;
    auto tabla = tiko::ContenedorCadenas::Load(error);
    ASSERT_TRUE(tabla) << error;
    for (const auto* nombres : {&m->_nombreAnimales2, &m->_nombreTransporte, &m->_nombreFrutas, &m->_nombresFormas})
        for (const std::string& n : *nombres) {
            const tiko::Cadena* c = tabla->Buscar(n);
            ASSERT_NE(c, nullptr) << n;
            for (const char* idioma : tiko::Cadena::Idiomas) {
                // A language can fail in two ways, with no value at all or with an empty text, and
                // both count as missing.
                const auto* columna = c->Columna(idioma);
                EXPECT_TRUE(columna->has_value() && !(*columna)->empty()) << n << " in " << idioma;
            }
        }
}

TEST_F(PuzzleTest, APictureSnapsWhileTheFingerIsStillDownWhateverItsDepthAndTheDragEnds) {
    Abrir(1, 1);
    // The target lies at another depth: only the distance on the screen's plane counts.
    Vec3 destino = Pos(El(2).Elemento);
    El(2).Elemento->transform().SetPosition({destino.x, destino.y, 3.f});
    const Vec3 inicio = Pos(El(2).Puzzle);
    // The snap comes part of the way through these 20 frames, once the picture is within
    // tolerance. The moves left over are then sent with the finger still down, and must not pull
    // the picture off its place.
    Apoyar(inicio, destino, 20);
    ASSERT_EQ(m->PiezasColocadas, 1);
    EXPECT_GT(h->engine().input().touchCount(), 0) << "the finger is still down";
    EXPECT_EQ(m->FormaArrastrada(), nullptr);
    EXPECT_FLOAT_EQ(Pos(El(2).Puzzle).x, destino.x);
    EXPECT_FLOAT_EQ(Pos(El(2).Puzzle).y, destino.y);
    // With its collider off, a placed picture can't be hit by a later touch.
    EXPECT_FALSE(El(2).Puzzle->GetComponent<Collider2D>()->enabled());
    EXPECT_TRUE(Forma(2).Colocada());
    EXPECT_TRUE(Sono("Acierto"));
    EXPECT_TRUE(Sono("PuzzleCoger"));
    EXPECT_TRUE(Sono("PuzzleEncajar"));
    // The animator needs one more step to act on the trigger. Elements count from 0 and triggers
    // from 1, so element 2 answers to PiezaResuelta3.
    h->Step();
    EXPECT_EQ(Estado(2), "Resuelta") << "PiezaResuelta3 fired";
    // The finger moving on takes nothing with it, and a placed picture cannot be taken again.
    Apoyar(destino, destino + Vec3{2, -2, 0}, 5, 4);
    // Finger 4 came and went while finger 3 was still held; finger 3 is lifted at the very end.
    Levantar(destino + Vec3{2, -2, 0}, 4);
    EXPECT_FLOAT_EQ(Pos(El(2).Puzzle).x, destino.x);
    Levantar(destino);
}

TEST_F(PuzzleTest, APictureLetGoRestsTwoSecondsThenDriftsHomeAndDoesNotSnapOnTheWay) {
    Abrir(2, 2);
    const Vec3 inicio = Pos(El(1).Puzzle);
    // Held still away from home for longer than the rest time: it stays under the finger.
    const Vec3 lejos{inicio.x + 0.5f, 0.2f, 0};
    Apoyar(inicio, lejos, 10);
    // Three seconds is longer than the two-second rest, so this fails if the rest is counted from
    // the last movement and not from letting go.
    h->StepSeconds(3.f);
    EXPECT_FALSE(Forma(1).GetVolviendo());
    EXPECT_NEAR(Pos(El(1).Puzzle).y, lejos.y, 1e-3f);
    Levantar(lejos);
    h->StepSeconds(1.9f);
    EXPECT_FALSE(Forma(1).GetVolviendo());
    EXPECT_NEAR(Pos(El(1).Puzzle).y, lejos.y, 1e-3f);
    // 1.9 + 0.25 s is just past the two seconds. The check has to come this soon, because the
    // drift itself is over in a fraction of a second.
    h->StepSeconds(0.25f);
    EXPECT_TRUE(Forma(1).GetVolviendo());
    EXPECT_TRUE(Sono("PuzzleVolver"));
    // 20 units a second: 3 units home take about 0.15 s.
    ASSERT_TRUE(h->StepUntil([&] { return !Forma(1).GetVolviendo(); }, 1.f));
    EXPECT_NEAR(Pos(El(1).Puzzle).x, inicio.x, 0.02f);
    EXPECT_NEAR(Pos(El(1).Puzzle).y, inicio.y, 0.02f);

    // Let go just beyond its silhouette with home on the far side, it drifts across it without snapping.
    const Vec3 destino = Pos(El(1).Elemento);
    // Both ends lie outside the tolerance and the silhouette between them. With a tolerance of 1,
    // home is 3 below the target and the release point 1.6 above, so the drift passes right
    // through the snapping range.
    const Vec3 otroLado{destino.x, destino.y - m->PrecisionSeleccionada - 2.f, 0};
    const Vec3 encima{destino.x, destino.y + m->PrecisionSeleccionada + 0.6f, 0};
    El(1).Puzzle->transform().SetPosition(otroLado);
    // Makes the place where the picture now stands its home, so it must be called before the
    // picture is moved on to the release point.
    Forma(1).ActualizaPosicionInicial();
    El(1).Puzzle->transform().SetPosition(encima);
    // The drag methods are called directly, without a finger, so that the picture is let go at
    // exactly this point and has not passed over the silhouette before.
    Forma(1).Agarrar(encima);
    Forma(1).Arrastrar(encima);
    Forma(1).Soltar();
    ASSERT_TRUE(h->StepUntil([&] { return Forma(1).GetVolviendo(); }, 3.f));
    ASSERT_TRUE(h->StepUntil([&] { return !Forma(1).GetVolviendo(); }, 1.f));
    // Passing over the target while drifting must not count as placing it.
    EXPECT_EQ(m->PiezasColocadas, 0);
    EXPECT_NEAR(Pos(El(1).Puzzle).y, otroLado.y, 0.02f);
}

TEST_F(PuzzleTest, TheTakenPictureComesToTheFrontAndTheOthersAboveItGoBack) {
    Abrir(0, 0);
    auto orden = [&](int k) { return Sr(El(k).Puzzle)->sortingOrder; };
    // The first child of a picture is the tile behind it, which has its own sorting order and must
    // stay one below the picture.
    auto ficha = [&](int k) {
        return El(k).Puzzle->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->sortingOrder;
    };
    const int reposo = orden(0);
    m->TraerAlFrente(*El(0).Puzzle);
    EXPECT_EQ(orden(0), PuzzleManager::kOrdenAlFrente);
    EXPECT_EQ(ficha(0), PuzzleManager::kOrdenAlFrente - 1);
    EXPECT_FLOAT_EQ(Pos(El(0).Puzzle).z, PuzzleManager::kProfundidadAlFrente);
    EXPECT_EQ(orden(1), reposo);
    m->TraerAlFrente(*El(1).Puzzle);
    EXPECT_EQ(orden(1), PuzzleManager::kOrdenAlFrente);
    // A picture and its tile take up two orders, so the earlier one moves back by two: the new
    // pair holds F and F - 1, the old one F - 2 and F - 3, F being kOrdenAlFrente. Moving back by
    // one would put the old picture level with the new tile.
    EXPECT_EQ(orden(0), PuzzleManager::kOrdenAlFrente - 2);
    EXPECT_EQ(ficha(0), PuzzleManager::kOrdenAlFrente - 3);
    EXPECT_EQ(orden(2), reposo) << "below the one taken: left alone";
}

TEST_F(PuzzleTest, TheHintCarriesAPictureStillToPlaceAndComesBackAfterTenIdleSeconds) {
    Abrir(0, 1);
    auto* pista = h->Get<tiko::PistaPuzzle>("PistaPuzzle");
    ASSERT_NE(pista, nullptr);
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 2.f));
    EXPECT_EQ(pista->ElementoMostrado(), 0);
    EXPECT_EQ(Sr(h->Find("Puzzle1Fijo"))->sprite, Sr(El(0).Puzzle)->sprite);
    // The copy travels from the picture towards its silhouette.
    ASSERT_TRUE(
        h->StepUntil([&] { return Vec3::Distance(Pos(h->Find("Puzzle1Fijo")), Pos(El(0).Elemento)) < 0.05f; }, 3.f));

    // Element 0 is the one being shown, so placing it must both end this hint and make the next
    // one choose another picture.
    Colocar(0);
    EXPECT_FALSE(pista->Mostrando());
    // 9.5 s without a hint, then at most one more second until it shows: together they pin the
    // wait to about ten seconds.
    h->StepSeconds(9.5f);
    EXPECT_FALSE(pista->Mostrando()) << "the child placed a picture: ten seconds again";
    // Taking a picture sends the hint away; nothing placed for ten seconds brings it back.
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 1.f));
    EXPECT_EQ(pista->ElementoMostrado(), 1);
    // Element 3 is not the one the hint shows; taking any other picture must send the hint away
    // too. It moves one unit up and is let go without being placed.
    Apoyar(Pos(El(3).Puzzle), Pos(El(3).Puzzle) + Vec3{0, 1, 0}, 5);
    EXPECT_FALSE(pista->Mostrando());
    Levantar(Pos(El(3).Puzzle));
    h->StepSeconds(9.f);
    EXPECT_FALSE(pista->Mostrando());
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 2.f));
}

TEST_F(PuzzleTest, AGameIsWonWithTheMouseAloneOnePictureRightAfterTheOther) {
    Abrir(0, 2);
    auto* pista = h->Get<tiko::PistaPuzzle>("PistaPuzzle");
    ASSERT_NE(pista, nullptr);
    // Starts with the hint already running, so the first drag takes the very picture whose copy is
    // on the move.
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 2.f));
    // The picture the hint is carrying first, then the others in a row, a moment apart.
    for (int k = 0; k < PuzzleManager::kElementos; ++k) {
        SCOPED_TRACE(k);
        // The last argument makes it a mouse drag. The count is checked straight away, so a drag
        // that didn't take hold is reported for its own k.
        h->DragWorld(Pos(El(k).Puzzle).xy(), Pos(El(k).Elemento).xy(), 0.3f, true);
        EXPECT_EQ(m->PiezasColocadas, k + 1);
        h->StepSeconds(0.4f);
    }
    EXPECT_TRUE(m->Resuelto());
}

TEST_F(PuzzleTest, FivePlacedPicturesWinStarsByTimeAndTheGameCountsAsPlayed) {
    struct Caso {
        float segundos;
        int estrellas;
    };
    // One star is lost for every full ten seconds, with a floor of one: 45 s gives 10 - 4 = 6,
    // 89.9 s gives 10 - 8 = 2, 90 s gives 10 - 9 = 1, and 600 s stays at 1.
    for (const Caso& c :
         {Caso{0, 10}, Caso{9.9f, 10}, Caso{10, 9}, Caso{45, 6}, Caso{89.9f, 2}, Caso{90, 1}, Caso{600, 1}})
        EXPECT_EQ(PuzzleManager::EstrellasPorTiempo(c.segundos), c.estrellas) << c.segundos;

    Abrir(1, 2);
    // Stars add up over games, so the reward is checked as a difference.
    const int antes = gm->Estrellas();
    for (int k = 0; k < PuzzleManager::kElementos; ++k) Colocar(k);
    ASSERT_TRUE(m->Resuelto());
    EXPECT_FALSE(m->Jugando());
    // Measured just after the win. Five drags of 0.3 s keep it far below ten seconds, so the small
    // delay can't change the number of stars.
    const float t = h->engine().time().time() - m->TiempoInicial();
    const int estrellas = PuzzleManager::EstrellasPorTiempo(t);
    EXPECT_EQ(estrellas, 10);
    EXPECT_EQ(gm->Estrellas(), antes + estrellas);
    EXPECT_EQ(gm->OrigenDeEstrellas, 3);
    // 4 is the OrdenJuego that Abrir set; the game is recorded as played under that number.
    EXPECT_EQ(tiko::DatosJuego::GetJugado(4), 1);
    const tiko::MusicManager* musica = tiko::MusicManager::Instance();
    EXPECT_EQ(musica->Current(), musica->Victory);
    // The panel's texts are read only once the shell's layer has reached its winning state.
    ASSERT_TRUE(h->StepUntil([&] { return Estado(CapaNivel()) == "BienTotal"; }, 3.f));
    EXPECT_EQ(h->Get<TextMesh>("NumeroEstrellas")->text(), std::to_string(estrellas));
    EXPECT_EQ(rt::testing::PanelStars(h->engine()), "***");
    EXPECT_EQ(h->Get<TextMesh>("Minutos")->text(), "0");
    EXPECT_EQ(h->Get<TextMesh>("Segundos")->text().size(), 2u);
    bool gana = false;
    // The event name holds the stage and the level: Abrir(1, 2) is level 1 of stage 2, so E2N1.
    for (const auto& ev : h->engine().analytics().events()) gana |= ev.name == "PuzzleE2N1";
    EXPECT_TRUE(gana);
    // Won, it takes no more touches.
    const Vec3 p = Pos(El(0).Puzzle);
    h->DragWorld(p.xy(), {0, -3}, 0.3f);
    EXPECT_FLOAT_EQ(Pos(El(0).Puzzle).x, p.x);

    if (const char* carpeta = std::getenv("TIKO_CAPTURAS")) {
        for (int etapa : {0, 1, 2, 4}) {
            for (auto [w, alto] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
                // The fixed seed gives the same draw on every run, so pictures saved at different
                // times can be compared.
                Abrir(1, etapa, {.seed = 7, .width = w, .height = alto});
                Colocar(0);
                Colocar(3);
                // The third picture is dropped in the open, and half a second later it is still
                // resting there when the screen is saved.
                h->DragWorld(Pos(El(1).Puzzle).xy(), {1.0f, -0.4f}, 0.3f);
                h->StepSeconds(0.5f);
                h->engine().SaveScreenshot(std::string(carpeta) + "/puzzle_etapa" + std::to_string(etapa) + "_" +
                                           std::to_string(w) + "x" + std::to_string(alto) + ".png");
            }
        }
    }
}

TEST_F(PuzzleTest, WhilePausedNothingMovesAndWithoutGameStateTheStartUpRunsFirst) {
    Abrir(0, 1);
    m->SetPausa(true);
    // Gives the pause window time to open before the touches are tried.
    h->StepSeconds(0.6f);
    ASSERT_TRUE(m->EstadoPausa());
    const Vec3 p = Pos(El(0).Puzzle);
    Apoyar(p, p + Vec3{0, 3, 0}, 10);
    EXPECT_FLOAT_EQ(Pos(El(0).Puzzle).y, p.y);
    Levantar(p);
    // The tap on the continue button, by finger or by mouse, is the button's alone, though a picture
    // left in the middle of the screen lies under it.
    for (bool raton : {false, true}) {
        Vec2 continuar;
        ASSERT_TRUE(h->ScreenCentre("BotonContinuar", continuar));
        // Finds the world point under the button's centre, so that the picture can be laid exactly
        // beneath it; its own depth is kept.
        const Vec3 bajo = h->engine().mainCamera()->ScreenToWorldPoint({continuar.x, continuar.y, 10});
        El(1).Puzzle->transform().SetPosition({bajo.x, bajo.y, Pos(El(1).Puzzle).z});
        h->Step();
        // One drag tests both sides: its press on the button must end the pause, and its two units
        // of movement must not carry the picture along.
        h->DragWorld(bajo.xy(), bajo.xy() + Vec2{0, 2}, 0.3f, raton);
        EXPECT_FALSE(m->EstadoPausa());
        EXPECT_NEAR(Pos(El(1).Puzzle).y, bajo.y, 1e-3f) << (raton ? "mouse" : "finger");
        // Pauses again for the mouse round; after that round the pause is still on, which is why
        // it is lifted below.
        m->SetPausa(true);
        h->StepSeconds(0.6f);
    }
    m->SetPausa(false);
    h->StepSeconds(0.6f);
    const Vec3 q = Pos(El(1).Puzzle);
    h->DragWorld(q.xy(), q.xy() + Vec2{0, 1}, 0.3f);
    EXPECT_GT(Pos(El(1).Puzzle).y, q.y + 0.5f) << "a drag after the window has closed takes it";

    // The fixture's harness goes first, so that the new one starts without the game state left by
    // "company".
    h.reset();
    Harness solo;
    solo.Load("Puzzle");
    solo.Step();
    EXPECT_EQ(solo.engine().scenes().activeScene(), "company");
}

TEST_F(PuzzleTest, OnEveryScreenShapeEachPictureAndButtonIsWholeAFingerWideAndClearOfTheOthers) {
    for (auto [w, alto] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                           std::pair{1560, 720}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(alto));
        Abrir(1, 1, {.width = w, .height = alto});
        h->StepSeconds(0.5f);
        // The count comes before the fault check, because an area that is missing altogether would
        // show no fault.
        EXPECT_EQ(rt::testing::TouchAreas(h->engine()).size(), 6u) << "five pictures and the pause button";
        EXPECT_EQ(rt::testing::TouchAreaFaults(h->engine()), std::vector<std::string>{});
        // The pause window's buttons too (its veil, a touch area over the whole screen, lies under them).
        m->SetPausa(true);
        h->StepSeconds(0.6f);
        int botones = 0;
        for (const auto& a : rt::testing::TouchAreas(h->engine()))
            botones += a.name == "BotonContinuar" || a.name == "BotonSalir";
        EXPECT_EQ(botones, 2);
        // Faults may remain here, but only ones that name the veil, which overlaps the buttons by
        // design.
        for (const std::string& fallo : rt::testing::TouchAreaFaults(h->engine()))
            EXPECT_NE(fallo.find("Velo"), std::string::npos) << fallo;
    }
}

}  // namespace
