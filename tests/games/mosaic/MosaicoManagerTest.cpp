// The mosaic game in its own scene, opened as the album opens it (game state from the logo scene, a
// sticker's picture, the album's order -1): the selector, the build and the scatter, drags, swaps and
// flights, the hand that shows the round, the end with its stars and the way back to the album.
// With TIKO_CAPTURAS=<folder> set, the scatter in flight is also saved as a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/SelectorPiezas.h"
#include "games/mosaic/MosaicoManager.h"
#include "games/mosaic/MosaicoTile.h"
#include "games/mosaic/PistaMosaico.h"
#include "platform/Assets.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "support/GameHarness.h"
#include "support/PanelStars.h"
#include "support/TouchAreas.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::EstadoTile;
using tiko::GameManager;
using tiko::MosaicoManager;
using tiko::MosaicoTile;

constexpr float kGris = 0.75f;

struct MosaicoTest : ::testing::Test {
    std::unique_ptr<Harness> h;
    GameManager* gm = nullptr;
    MosaicoManager* m = nullptr;

    // The album's way in: the sticker's picture and order -1; `imagen` null keeps the game's own choice.
    // `orden` 0 is a mosaic opened on its own (a demo's --scene), after the menu's first game.
    void Abrir(uint64_t semilla = 1, const std::function<SpriteRef(Engine&)>& imagen = {}, int ancho = 1280,
               int alto = 720, int orden = -1) {
        h = std::make_unique<Harness>(
            tiko::testing::GameHarnessOptions{.seed = semilla, .width = ancho, .height = alto});
        h->Load("company");
        h->Step();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");  // the test opens the game itself
        gm->SetNivel(0);
        gm->OrdenJuego = orden;
        gm->SetTemaColeccion(imagen ? imagen(h->engine()) : h->engine().assets().GetSprite("sticker_turtle"));
        h->Load("Mosaico");
        h->Step();
        m = MosaicoManager::Instance();
        ASSERT_NE(m, nullptr);
    }
    // As a child would: the skip button, the selector stepped to the option, play; then the pieces
    // rise, show the whole picture and land scattered.
    void Jugar(int indice) {
        ASSERT_TRUE(h->Tap("SaltarTutorial"));
        auto* selector = h->engine().FindObjectOfType<tiko::SelectorPiezas>();
        ASSERT_NE(selector, nullptr);
        h->StepSeconds(0.5f);
        while (selector->Indice() < indice) ASSERT_TRUE(h->Tap(tiko::SelectorPiezas::kBotonSubir));
        ASSERT_TRUE(h->Tap(tiko::SelectorPiezas::kBotonPlay));
        ASSERT_TRUE(h->StepUntil([&] { return m->Construido(); }, 2));
        ASSERT_TRUE(h->StepUntil([&] { return m->Descolocado() && Quietas(); }, 6));
    }
    bool Quietas() const {
        for (MosaicoTile* t : m->Tiles())
            if (t->Estado() != EstadoTile::Posado && t->Estado() != EstadoTile::Colocado) return false;
        return true;
    }
    void Asentar() {
        ASSERT_TRUE(h->StepUntil([&] { return Quietas(); }, 4));
    }
    // A drag from the piece to a point of the board, as a finger makes it.
    void Llevar(const MosaicoTile* t, Vec3 destino, float segundos = 0.3f) {
        h->DragWorld(t->transform().position().xy(), destino.xy(), segundos);
    }
    std::vector<MosaicoTile*> Fuera() const {
        std::vector<MosaicoTile*> out;
        for (MosaicoTile* t : m->Tiles())
            if (!t->EnCasa()) out.push_back(t);
        return out;
    }
    // Every cell is held by one piece, and each piece's cell is where it lies.
    void UnaPiezaPorCelda() const {
        std::set<std::pair<float, float>> celdas;
        for (MosaicoTile* t : m->Tiles()) {
            celdas.insert({t->PosEstatica().x, t->PosEstatica().y});
            EXPECT_EQ(m->Ocupante(t->PosEstatica()), t);
            EXPECT_NEAR(t->transform().localPosition().x, t->PosEstatica().x, 1e-3f);
            EXPECT_NEAR(t->transform().localPosition().y, t->PosEstatica().y, 1e-3f);
        }
        EXPECT_EQ(celdas.size(), m->Tiles().size());
    }
    // Solve what is left, one piece at a time.
    void Resolver() {
        for (int guarda = 0; guarda < 100 && !Fuera().empty(); ++guarda) {
            Llevar(Fuera().front(), Fuera().front()->PosCorrecta());
            Asentar();
        }
    }
    static float Gris(const MosaicoTile* t) {
        return t->Imagen() ? t->gameObject().GetComponentInChildren<SpriteRenderer>()->color.r : 0;
    }
    std::string Etiqueta(const std::string& nombre) const {
        GameObject* o = h->Find(nombre);
        return o ? o->GetComponent<TextMesh>()->text() : "?";
    }
};

TEST_F(MosaicoTest, ThePictureIsCutIntoItsGridRisesWholeAndLandsScatteredGrey) {
    struct Caso {
        const char* nombre;
        std::function<SpriteRef(Engine&)> imagen;
        int indice, columnas;
        float ancho;  // of one cell
    };
    const auto ancha = [](Engine& e) {
        // A picture twice as wide as it is high: cells twice as wide as they are high.
        return Sprite::FromTexture(e.assets().CreateTexture("ancha", Image(200, 100), {4, 2}), "ancha");
    };
    for (const Caso& c : std::vector<Caso>{{"sticker", {}, 1, 3, 2.5f}, {"wide", ancha, 0, 2, 7.5f}}) {
        SCOPED_TRACE(c.nombre);
        Abrir(1, c.imagen);
        ASSERT_TRUE(h->Tap("SaltarTutorial"));
        h->StepSeconds(0.5f);
        m->FinSeleccionPiezas(c.indice);
        ASSERT_TRUE(h->StepUntil([&] { return m->Construido(); }, 2));
        ASSERT_EQ(m->NumColumnas(), c.columnas);
        ASSERT_EQ(m->Tiles().size(), static_cast<size_t>(c.columnas * c.columnas));
        EXPECT_NEAR(m->Dimensiones().x, c.ancho, 1e-4f);
        EXPECT_NEAR(m->Dimensiones().y, 7.5f / static_cast<float>(c.columnas), 1e-4f);
        // The pieces rise from below; the middle column of an odd grid comes straight up.
        const int medio = c.columnas % 2 ? c.columnas / 2 : -1;
        for (int paso = 0; paso < 50; ++paso) {
            for (int f = 0; f < c.columnas; ++f) {
                const Vec3 p = m->Tile(medio < 0 ? 0 : medio, f)->transform().localPosition();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << paso;
                if (medio >= 0) {
                    EXPECT_NEAR(p.x, 0, 1e-4f);
                }
            }
            h->Step();
        }
        ASSERT_TRUE(h->StepUntil([&] { return Quietas(); }, 2));
        for (int col = 0; col < c.columnas; ++col)
            for (int f = 0; f < c.columnas; ++f) {
                const MosaicoTile* t = m->Tile(col, f);
                EXPECT_EQ(t->Estado(), EstadoTile::Colocado);
                EXPECT_EQ(t->transform().localPosition(), m->CalcularPosicion(col, f));
                // Its own cut of the picture, filling its cell both ways.
                EXPECT_NEAR(t->Imagen()->uv().x, static_cast<float>(col) / static_cast<float>(c.columnas), 1e-4f);
                EXPECT_NEAR(t->Imagen()->uv().y, static_cast<float>(f) / static_cast<float>(c.columnas), 1e-4f);
                const Bounds b = t->gameObject().GetComponentInChildren<SpriteRenderer>()->bounds();
                EXPECT_NEAR(b.Size().x, m->Dimensiones().x, 1e-3f);
                EXPECT_NEAR(b.Size().y, m->Dimensiones().y, 1e-3f);
            }
        EXPECT_FALSE(m->Descolocado());
        ASSERT_TRUE(h->StepUntil([&] { return m->Descolocado(); }, 3.5f));
        h->StepSeconds(0.5f);
        if (const char* dir = std::getenv("TIKO_CAPTURAS"))
            h->engine().SaveScreenshot(std::string(dir) + "/mosaico_descolocando_" + c.nombre + ".png");
        Asentar();
        for (MosaicoTile* t : m->Tiles()) {
            EXPECT_EQ(t->Estado(), EstadoTile::Posado);
            EXPECT_NEAR(Gris(t), kGris, 1e-4f);
            const Bounds b = t->gameObject().GetComponentInChildren<SpriteRenderer>()->bounds();
            EXPECT_NEAR(b.Size().x, 0.98f * m->Dimensiones().x, 1e-3f);
        }
        UnaPiezaPorCelda();
    }
}

TEST_F(MosaicoTest, ADropOnItsCellSwapsWithTheHolderAnyOtherDropGoesBack) {
    // A scatter of 3 x 3 with a pair of pieces on each other's cells and a longer round as well.
    for (uint64_t semilla = 1;; ++semilla) {
        ASSERT_LT(semilla, 40u);
        Abrir(semilla);
        Jugar(1);
        bool par = false, ronda = false;
        for (MosaicoTile* t : m->Tiles()) {
            const bool mutuo = m->Ocupante(t->PosCorrecta())->PosCorrecta() == t->PosEstatica();
            par = par || mutuo;
            ronda = ronda || !mutuo;
        }
        if (par && ronda) break;
    }
    auto& sonidos = h->engine().audio();
    // A drop on the wrong cell: back where it lay, with the soft "no".
    MosaicoTile* p = Fuera().front();
    const Vec3 antes = p->PosEstatica();
    sonidos.TakeOneShots();
    Llevar(p, antes == Vec3{} ? Vec3{2.5f, 0, 0} : Vec3{});
    Asentar();
    EXPECT_EQ(p->PosEstatica(), antes);
    bool error = false;
    for (const auto& s : sonidos.TakeOneShots()) error = error || s.clip == "Error";
    EXPECT_TRUE(error);
    UnaPiezaPorCelda();

    // A piece of a longer round: it comes home, the holder takes its place, one piece counted.
    for (MosaicoTile* t : Fuera()) {
        MosaicoTile* ocupante = m->Ocupante(t->PosCorrecta());
        if (ocupante->PosCorrecta() == t->PosEstatica()) continue;
        const Vec3 dejada = t->PosEstatica();
        const int restantes = m->TilesRestantes();
        Llevar(t, t->PosCorrecta() + Vec3{0.4f, -0.3f, 0});  // anywhere inside the cell
        Asentar();
        EXPECT_EQ(t->Estado(), EstadoTile::Colocado);
        EXPECT_NEAR(Gris(t), 1.f, 1e-4f);
        EXPECT_EQ(ocupante->PosEstatica(), dejada);
        EXPECT_EQ(m->TilesRestantes(), restantes - 1);
        break;
    }
    UnaPiezaPorCelda();
    // A pair: the holder's new place is its own cell, so both are counted.
    for (MosaicoTile* t : Fuera()) {
        MosaicoTile* ocupante = m->Ocupante(t->PosCorrecta());
        if (ocupante->PosCorrecta() != t->PosEstatica()) continue;
        const int restantes = m->TilesRestantes();
        Llevar(t, t->PosCorrecta());
        Asentar();
        EXPECT_TRUE(t->EnCasa());
        EXPECT_TRUE(ocupante->EnCasa());
        EXPECT_EQ(m->TilesRestantes(), restantes - 2);
        break;
    }
    UnaPiezaPorCelda();
}

TEST_F(MosaicoTest, APieceFlyingPastADropIsLeftAloneAndTheCellsHolderMoves) {
    // A holder sent flying across a third cell just as that cell's own piece is dropped on it: the
    // drop must move the piece that lies in the cell, not the one above it.
    MosaicoTile *p1 = nullptr, *p2 = nullptr;
    for (uint64_t semilla = 1; !p1; ++semilla) {
        ASSERT_LT(semilla, 60u);
        Abrir(semilla);
        Jugar(1);
        for (MosaicoTile* a : Fuera()) {
            // Dropping a home sends the holder of its cell to a's place: two cells away in a line,
            // over the cell between them.
            const Vec3 desde = a->PosCorrecta(), hasta = a->PosEstatica();
            const Vec3 d = hasta - desde;
            const bool enLinea = (std::fabs(d.x) < 1e-3f || std::fabs(d.y) < 1e-3f) && d.Length() > 4.9f;
            if (!enLinea) continue;
            const Vec3 medio = (desde + hasta) * 0.5f;
            for (MosaicoTile* b : Fuera())
                if (b->PosCorrecta() == medio && b != m->Ocupante(desde)) {
                    p1 = a;
                    p2 = b;
                }
            if (p1) break;
        }
    }
    MosaicoTile* volador = m->Ocupante(p1->PosCorrecta());
    const Vec3 destinoVolador = p1->PosEstatica();
    MosaicoTile* enterrado = m->Ocupante(p2->PosCorrecta());
    const Vec3 dejada = p2->PosEstatica();
    Llevar(p1, p1->PosCorrecta(), 0.2f);
    // The displaced piece crosses the middle cell a quarter of a second into its flight.
    ASSERT_TRUE(h->StepUntil(
        [&] { return Vec3::Distance({volador->transform().localPosition().xy()}, {p2->PosCorrecta().xy()}) < 0.3f; },
        1));
    ASSERT_EQ(volador->Estado(), EstadoTile::Volando);
    // The middle cell's own piece dropped on it now (the finger's steps, in one frame).
    ASSERT_TRUE(p2->Agarrar(p2->transform().position()));
    p2->Arrastrar(p2->PosCorrecta());
    h->Step();
    p2->Soltar();
    Asentar();
    EXPECT_EQ(volador->PosEstatica(), destinoVolador);
    EXPECT_EQ(enterrado->PosEstatica(), dejada);
    EXPECT_TRUE(p2->EnCasa());
    UnaPiezaPorCelda();
    Resolver();
    EXPECT_EQ(m->TilesRestantes(), 0);
}

TEST_F(MosaicoTest, APieceTakenInFlightKeepsWhereItWasGoing) {
    Abrir();
    Jugar(1);
    // Send a holder flying, then take it in mid-air and let go off its cell: it carries on to where
    // it was going.
    MosaicoTile* p = nullptr;
    for (MosaicoTile* t : Fuera())
        if (m->Ocupante(t->PosCorrecta())->PosCorrecta() != t->PosEstatica()) p = t;
    ASSERT_NE(p, nullptr);
    MosaicoTile* volador = m->Ocupante(p->PosCorrecta());
    const Vec3 destino = p->PosEstatica();
    Llevar(p, p->PosCorrecta(), 0.2f);
    h->StepSeconds(0.15f);
    ASSERT_EQ(volador->Estado(), EstadoTile::Volando);
    ASSERT_TRUE(volador->Agarrar(volador->transform().position()));
    volador->Arrastrar(volador->transform().position() + Vec3{0.2f, 0.2f, 0});
    h->Step();
    volador->Soltar();
    Asentar();
    EXPECT_EQ(volador->PosEstatica(), destino);
    EXPECT_EQ(volador->Estado(), volador->ComprobarPosicion(destino) ? EstadoTile::Colocado : EstadoTile::Posado);
    UnaPiezaPorCelda();

    // A piece on its way home, taken before it lands, is counted only when it lands.
    MosaicoTile* q = Fuera().front();
    const int restantes = m->TilesRestantes();
    Llevar(q, q->PosCorrecta(), 0.2f);
    h->StepSeconds(0.1f);
    ASSERT_EQ(q->Estado(), EstadoTile::Volando);
    ASSERT_TRUE(q->Agarrar(q->transform().position()));
    EXPECT_GE(m->TilesRestantes(), restantes - 1);  // the holder may have landed home meanwhile
    const int tomada = m->TilesRestantes();
    q->Arrastrar(q->transform().position() + Vec3{3.f, 0, 0});
    h->Step();
    q->Soltar();
    Asentar();
    EXPECT_TRUE(q->EnCasa());
    EXPECT_EQ(m->TilesRestantes(), tomada - 1);
}

TEST_F(MosaicoTest, OnlyTheFingerThatTookAPieceMovesItAndLiftingItDropsIt) {
    Abrir();
    Jugar(0);
    MosaicoTile* a = Fuera()[0];
    MosaicoTile* b = Fuera()[1];
    Input& input = h->engine().input();
    const Vec2 pa = h->WorldToScreen(a->transform().position()), pb = h->WorldToScreen(b->transform().position());
    input.Inject({InputEvent::Type::FingerDown, 1, pa});
    h->Step();
    ASSERT_EQ(m->TileArrastrado(), a);
    input.Inject({InputEvent::Type::FingerDown, 2, pb});
    input.Inject({InputEvent::Type::FingerMove, 2, pb + Vec2{40, 0}});
    h->Step();
    EXPECT_EQ(m->TileArrastrado(), a);
    EXPECT_EQ(b->Estado(), EstadoTile::Posado);
    input.Inject({InputEvent::Type::FingerMove, 1, pa + Vec2{30, 10}});
    h->Step(10);
    // Lifted to the finger's depth, the piece follows the finger exactly.
    const Vec2 visto = h->WorldToScreen(a->transform().position());
    input.Inject({InputEvent::Type::FingerMove, 1, pa + Vec2{70, -20}});
    h->Step();
    const Vec2 movido = h->WorldToScreen(a->transform().position()) - visto;
    EXPECT_NEAR(movido.x, 40, 0.5f);
    EXPECT_NEAR(movido.y, -30, 0.5f);
    input.Inject({InputEvent::Type::FingerUp, 2, pb});
    h->Step();
    EXPECT_EQ(a->Estado(), EstadoTile::Arrastrando);
    input.Inject({InputEvent::Type::FingerUp, 1, pa});
    h->Step(2);
    EXPECT_EQ(m->TileArrastrado(), nullptr);
    EXPECT_EQ(a->Estado(), EstadoTile::Volando);
}

TEST_F(MosaicoTest, TheStarsCountThePlayedTimeAndTheWinGoesBackToTheAlbum) {
    struct Caso {
        float esperaFinal;  // seconds before the last piece is brought home
        std::string minutos, segundos;
        int estrellas;
        int orden;          // what the game state held as the mosaic opened
        const char* panel;  // the victory panel's stars
    };
    for (const Caso& c : std::vector<Caso>{{0, "0", "0", 10, -1, "***"}, {64.f, "1", "0", 1, 0, "*--"}}) {
        SCOPED_TRACE(c.estrellas);
        Abrir(1, {}, 1280, 720, c.orden);
        const int antes = gm->Estrellas();
        Jugar(0);
        // Two pieces may come home at once: the wait goes before the drop that ends the game.
        while (Fuera().size() > 2) {
            Llevar(Fuera().front(), Fuera().front()->PosCorrecta(), 0.2f);
            Asentar();
        }
        h->StepSeconds(c.esperaFinal);
        while (!Fuera().empty()) {
            Llevar(Fuera().front(), Fuera().front()->PosCorrecta(), 0.2f);
            Asentar();
        }
        ASSERT_TRUE(h->StepUntil([&] { return m->TilesRestantes() == 0; }, 2));
        EXPECT_FALSE(m->Jugando());
        ASSERT_TRUE(h->StepUntil([&] { return m->TiempoJugado() > 0; }, 1.5f));
        // Only what the child did: from the landing of the scatter to the last piece home.
        const float t = m->TiempoJugado();
        EXPECT_LT(t, c.esperaFinal + 4.f);
        EXPECT_EQ(MosaicoManager::Estrellas(t, 4), c.estrellas);
        EXPECT_EQ(gm->Estrellas(), antes + c.estrellas);
        EXPECT_EQ(Etiqueta("NumeroEstrellas"), std::to_string(c.estrellas));
        EXPECT_EQ(rt::testing::PanelStars(h->engine()), c.panel);
        EXPECT_EQ(Etiqueta("Minutos"), c.minutos);
        EXPECT_EQ(Etiqueta("Segundos").size(), 2u);
        EXPECT_EQ(Etiqueta("Segundos").substr(0, 1), c.segundos);
        // Both picture games step up once; a game from the album never counts as played.
        EXPECT_EQ(tiko::DatosJuego::GetDificultad("memory", 0, 0, 0), 1);
        EXPECT_FALSE(tiko::DatosJuego::GetJugado(0));
        h->StepSeconds(2.f);
        ASSERT_TRUE(h->Tap("BotonVictoria"));
        EXPECT_TRUE(h->StepUntilScene("Coleccion", 2));
    }
}

TEST_F(MosaicoTest, TheChoiceIsTakenOnceWithinTheTableAndPauseWaitsForPlay) {
    Abrir();
    m->SetPausa(true);  // nothing to pause before play
    h->Step(30);
    EXPECT_FALSE(m->EstadoPausa());
    ASSERT_TRUE(h->Tap("SaltarTutorial"));
    h->StepSeconds(0.5f);
    m->FinSeleccionPiezas(99);
    m->FinSeleccionPiezas(0);
    EXPECT_EQ(m->IndiceDimensiones(), 5);
    ASSERT_TRUE(h->StepUntil([&] { return m->Construido(); }, 2));
    EXPECT_EQ(m->Tiles().size(), 49u);
    EXPECT_EQ(m->_nombreEvento(), "MosaicoD5N0");

    // The tap that resumes must not take the piece under it.
    ASSERT_TRUE(h->StepUntil([&] { return m->Descolocado() && Quietas(); }, 6));
    m->SetPausa(true);
    h->StepSeconds(0.5f);
    ASSERT_TRUE(m->EstadoPausa());
    m->SetPausa(false);
    MosaicoTile* t = Fuera().front();
    h->engine().input().Inject({InputEvent::Type::FingerDown, 0, h->WorldToScreen(t->transform().position())});
    h->Step();
    EXPECT_EQ(t->Estado(), EstadoTile::Posado);
    h->engine().input().Inject({InputEvent::Type::FingerUp, 0, h->WorldToScreen(t->transform().position())});
    h->StepSeconds(0.3f);
    Llevar(t, t->PosCorrecta());
    Asentar();
    EXPECT_TRUE(t->EnCasa());
}

TEST_F(MosaicoTest, TheHandShowsARealPieceGoingHomeAndComesBackWhenTheChildIsStuck) {
    Abrir();
    Jugar(1);
    auto* pista = h->engine().FindObjectOfType<tiko::PistaMosaico>();
    ASSERT_NE(pista, nullptr);
    ASSERT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 1));
    const MosaicoTile* mostrada = pista->Pieza();
    EXPECT_FALSE(mostrada->EnCasa());
    ASSERT_TRUE(h->StepUntil([&] { return !pista->Mostrando(); }, 5));
    // A wrong drop is no progress: the hand still comes back about ten seconds after the last one.
    h->StepSeconds(5);
    MosaicoTile* t = Fuera().front();
    Llevar(t, t->PosCorrecta() + Vec3{5, 0, 0});
    EXPECT_FALSE(h->StepUntil([&] { return pista->Mostrando(); }, 3));
    EXPECT_TRUE(h->StepUntil([&] { return pista->Mostrando(); }, 3));
    // A piece brought home sends it away and starts the wait again.
    Llevar(Fuera().front(), Fuera().front()->PosCorrecta());
    EXPECT_FALSE(pista->Mostrando());
    Asentar();
    EXPECT_FALSE(h->StepUntil([&] { return pista->Mostrando(); }, 8));
}

TEST_F(MosaicoTest, OnEveryScreenShapeEachControlIsWholeAFingerWideAndClearOfTheOthers) {
    // The controls other than the pieces (which lie cell to cell), each time the screen shows others.
    const auto fallos = [&] {
        std::vector<std::string> out;
        for (const std::string& f : rt::testing::TouchAreaFaults(h->engine()))
            if (f.rfind("Pieza ", 0) != 0 && f.find(" overlaps Pieza") == std::string::npos) out.push_back(f);
        return out;
    };
    const auto cuantas = [&](const std::string& nombre) {
        int n = 0;
        for (const auto& a : rt::testing::TouchAreas(h->engine())) n += a.name == nombre;
        return n;
    };
    for (auto [ancho, alto] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                               std::pair{1560, 720}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto));
        Abrir(1, {}, ancho, alto);
        h->StepSeconds(1.f);
        EXPECT_EQ(cuantas("SaltarTutorial") + cuantas("BotonPausa"), 2);
        EXPECT_EQ(fallos(), std::vector<std::string>{});
        ASSERT_TRUE(h->Tap("SaltarTutorial"));
        h->StepSeconds(0.6f);
        EXPECT_EQ(cuantas(tiko::SelectorPiezas::kBotonBajar) + cuantas(tiko::SelectorPiezas::kBotonSubir) +
                      cuantas(tiko::SelectorPiezas::kBotonPlay),
                  3);
        EXPECT_EQ(fallos(), std::vector<std::string>{});
        ASSERT_TRUE(h->Tap(tiko::SelectorPiezas::kBotonPlay));
        ASSERT_TRUE(h->StepUntil([&] { return m->Descolocado() && Quietas(); }, 6));
        EXPECT_EQ(cuantas("Pieza"), 4);
        EXPECT_EQ(fallos(), std::vector<std::string>{});
        // The pause window's buttons too (its veil, a touch area over the whole screen, lies under them).
        m->SetPausa(true);
        h->StepSeconds(0.6f);
        EXPECT_EQ(cuantas("BotonContinuar") + cuantas("BotonSalir"), 2);
        for (const std::string& fallo : fallos()) EXPECT_NE(fallo.find("Velo"), std::string::npos) << fallo;
    }
}

TEST(Mosaico, WithoutGameStateTheStartUpRunsFirst) {
    Harness h;
    h.Load("Mosaico");
    h.Step(2);
    EXPECT_EQ(h.engine().scenes().activeScene(), "company");
}

}  // namespace
