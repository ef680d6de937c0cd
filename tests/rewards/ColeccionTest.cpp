// The sticker album as a child opens it: the opening (the album marked, the stars delivered, the hint
// no longer needed), the stickers shown by the stars, every word of its manager in every state, the
// sticker's picture games, the grown-ups' corner behind the gate, the back key, and every control on
// six screen shapes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../menu/MenuFixture.h"
#include "core/Capas.h"
#include "core/ControlParental.h"
#include "core/DatosJuego.h"
#include "core/Enlaces.h"
#include "core/Localizator.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/Album.h"
#include "rewards/BotonFicha.h"
#include "rewards/ColeccionablesManager.h"
#include "rewards/Cromo.h"
#include "rewards/EstrellaEntregada.h"
#include "support/TouchAreas.h"

namespace {

using tiko::ColeccionablesManager;
using tiko::DatosJuego;
using E = ColeccionablesManager::Estados;

struct Coleccion {
    tiko::testing::MenuFixture f;

    explicit Coleccion(tiko::testing::GameHarnessOptions o = {}) : f(o) {}

    // Opens the album with `estrellas` won (`vistas` of them already shown), from stage `escenario`.
    void Abrir(int estrellas, int vistas = -1, int escenario = 0, bool tienda = false) {
        if (!tiko::GameManager::Instance()) ASSERT_TRUE(f.Arrancar(7));
        if (tienda) f.h.engine().application().SetLink(tiko::Enlaces::PaginaJuego, "https://example.org/tiko");
        f.gm().SetEstrellas(estrellas);
        f.gm().EstrellasEntregadas = vistas < 0 ? estrellas : vistas;
        f.gm().SetEscenario(escenario);
        f.h.Load("Coleccion");
        f.h.Step();
    }
    ColeccionablesManager& m() { return *f.h.Get<ColeccionablesManager>("ColeccionablesManager"); }
    tiko::Album& album() { return *f.h.Get<tiko::Album>("Album"); }
    bool Esperando(float segundos = 4) {
        return f.h.StepUntil([&] { return m().estado == E::esperandoEntrada; }, segundos);
    }
    // Turns to the spread whose right-hand page is `pagina`.
    void IrA(int pagina) {
        while (album().Pagina() < pagina) {
            ASSERT_TRUE(m().EntradaMenu("FichaAdelante"));
            ASSERT_TRUE(Esperando());
        }
    }
};

TEST(Coleccion, OpeningMarksTheAlbumDeliversTheStarsFromTheMiddleAndOpensOnTheFirstStickers) {
    Coleccion c;
    DatosJuego::SetTutoCambiarDeEscenaPendiente(true);
    c.Abrir(9, 5, 2);
    EXPECT_TRUE(c.f.gm().EnPantallaColeccion);
    EXPECT_EQ(c.m().estado, E::inicial);
    auto* estrella = c.f.h.Get<tiko::EstrellaEntregada>("EstrellaEntregada0");
    ASSERT_TRUE(estrella);
    ASSERT_TRUE(c.f.h.StepUntil([&] { return estrella->Volando(); }, 1.5f));
    EXPECT_NEAR(estrella->transform().position().x, 0, 0.5f);
    EXPECT_NEAR(estrella->transform().position().y, 0, 0.5f);
    EXPECT_TRUE(DatosJuego::SabeCambiarDeEscena()) << "the child has been on a later stage";
    EXPECT_FALSE(DatosJuego::TutoCambiarDeEscenaPendiente());
    ASSERT_TRUE(c.Esperando());
    EXPECT_EQ(c.album().Pagina(), 2);
    c.f.h.StepSeconds(1.5f);
    EXPECT_EQ(c.f.Texto("TextoNumeroEstrellas"), "9");
    EXPECT_EQ(c.f.gm().EstrellasEntregadas, 9);
}

TEST(Coleccion, EachStickerShowsOnceItsStarsAreReachedTheGiftAtOnce) {
    Coleccion c;
    c.Abrir(8);  // the moon's number exactly
    ASSERT_TRUE(c.Esperando()) << "the first spread, where these stickers lie";
    struct Caso {
        const char* nombre;
        bool ganado;
        const char* cantidad;  // on the empty frame
    };
    for (const Caso& caso : {Caso{"heart", true, ""}, Caso{"sun", true, "4"}, Caso{"moon", true, "8"},
                             Caso{"rocket", false, "12"}, Caso{"whale", false, "16"}}) {
        SCOPED_TRACE(caso.nombre);
        rt::GameObject* hueco = c.f.h.Find(std::string("Hueco_") + caso.nombre);
        ASSERT_TRUE(hueco);
        EXPECT_EQ(hueco->GetComponent<tiko::Cromo>()->Desbloqueado(), caso.ganado);
        EXPECT_EQ(hueco->transform().Find("Cromo")->gameObject().activeSelf(), caso.ganado);
        EXPECT_EQ(hueco->transform().Find("CromoVacio")->gameObject().activeSelf(), !caso.ganado);
        EXPECT_EQ(
            hueco->transform().Find("CromoVacio/CantidadDesbloqueo")->gameObject().GetComponent<rt::TextMesh>()->text(),
            caso.cantidad);
        EXPECT_EQ(DatosJuego::GetCromo(caso.nombre), caso.ganado);
    }
    // An empty frame tapped rattles and opens nothing.
    rt::Animator& cohete = *c.f.h.Get<rt::Animator>("Hueco_rocket");
    ASSERT_TRUE(c.f.h.Tap("MarcoVacio"));  // the first empty frame found: the rocket's
    EXPECT_EQ(cohete.currentState(), "Temblar");
    EXPECT_EQ(c.m().estado, E::esperandoEntrada);
    // A sticker won since the last visit pops onto its page the first time only.
    c.f.gm().SetEstrellas(12);
    c.f.h.Load("Coleccion");
    ASSERT_TRUE(c.Esperando());
    EXPECT_EQ(c.f.h.Get<rt::Animator>("Hueco_rocket")->currentState(), "Nuevo");
    EXPECT_EQ(c.f.h.Get<rt::Animator>("Hueco_moon")->currentState(), "Quieto");
}

// One word in one state: what the state is after it, and the scene it leads to ("" none).
struct Palabra {
    E estado;
    const char* palabra;
    E despues;
    const char* escena = "";
};

TEST(Coleccion, EveryStateTakesItsOwnWordsAndIgnoresTheRest) {
    const Palabra casos[] = {
        {E::inicial, "FichaAdelante", E::inicial},
        {E::inicial, "Puzzle", E::inicial},
        {E::inicial, "Atras", E::cargando, "Menu"},
        {E::esperandoEntrada, "FichaAdelante", E::pasandoPagina},
        {E::esperandoEntrada, "FichaAtras", E::pasandoPagina},
        {E::esperandoEntrada, "Puzzle", E::cargando, "Mosaico"},
        {E::esperandoEntrada, "Memory", E::cargando, "Memory"},
        {E::esperandoEntrada, "Valorar", E::valorando},
        {E::esperandoEntrada, "ConfirmarValoracion", E::esperandoEntrada},
        {E::esperandoEntrada, "AtrasValorar", E::esperandoEntrada},
        {E::esperandoEntrada, "Minijuego2", E::esperandoEntrada},
        {E::esperandoEntrada, "Atras", E::cargando, "Menu"},
        {E::pasandoPagina, "Puzzle", E::pasandoPagina},
        {E::pasandoPagina, "FichaAdelante", E::pasandoPagina},
        {E::pasandoPagina, "Valorar", E::pasandoPagina},
        {E::pasandoPagina, "Atras", E::cargando, "Menu"},
        {E::valorando, "FichaAdelante", E::valorando},
        {E::valorando, "Memory", E::valorando},
        {E::valorando, "AtrasValorar", E::esperandoEntrada},
        {E::valorando, "Atras", E::cargando, "Menu"},
        {E::cargando, "Atras", E::cargando},
        {E::cargando, "AtrasValorar", E::cargando},
        {E::cargando, "FichaAdelante", E::cargando},
    };
    for (const Palabra& p : casos) {
        SCOPED_TRACE(std::to_string(static_cast<int>(p.estado)) + " + " + p.palabra);
        Coleccion c;
        c.Abrir(30, -1, 0, true);
        if (p.estado != E::inicial) ASSERT_TRUE(c.Esperando());
        if (p.estado == E::pasandoPagina) c.m().EntradaMenu("FichaAdelante");
        if (p.estado == E::valorando) c.m().EntradaMenu("Valorar");
        if (p.estado == E::cargando) c.m().EntradaMenu("Memory");
        ASSERT_EQ(c.m().estado, p.estado);
        c.m().EntradaMenu(p.palabra);
        EXPECT_EQ(c.m().estado, p.despues);
        if (*p.escena) {
            EXPECT_EQ(c.m().Escena(), p.escena);
            c.f.h.StepSeconds(0.9f);
            EXPECT_EQ(c.f.h.engine().scenes().activeScene(), "Coleccion") << "the exit animation plays first";
            EXPECT_TRUE(c.f.h.StepUntilScene(p.escena, 0.3f));
        }
    }
}

TEST(Coleccion, AStickersGameButtonsHandItsPictureToTheGameAsOneFromTheAlbum) {
    for (auto [boton, escena] : {std::pair{"BotonMosaico_sun", "Mosaico"}, std::pair{"BotonMemory_sun", "Memory"}}) {
        SCOPED_TRACE(boton);
        Coleccion c;
        c.Abrir(4);
        c.f.gm().OrdenJuego = 5;
        ASSERT_TRUE(c.Esperando());
        ASSERT_TRUE(c.f.h.Tap(boton));
        EXPECT_EQ(c.f.gm().TemaColeccion(), c.f.h.engine().assets().GetSprite("sticker_sun"));
        EXPECT_EQ(c.f.gm().OrdenJuego, -1) << "never counted as a menu game played";
        EXPECT_TRUE(c.f.h.StepUntilScene(escena, 1.2f));
    }
}

TEST(Coleccion, TheGrownUpsCornerIsThereOnlyWithAStorePageAndLeadsThereOnlyPastTheGate) {
    {
        Coleccion sin;
        sin.Abrir(0);
        ASSERT_TRUE(sin.Esperando());
        sin.IrA(6);
        EXPECT_EQ(sin.f.h.Find("BotonValorar"), nullptr) << "no address: not shown";
    }
    Coleccion c;
    c.Abrir(0, -1, 0, true);
    ASSERT_TRUE(c.Esperando());
    c.IrA(6);
    ASSERT_TRUE(c.f.h.Tap("BotonValorar"));
    EXPECT_EQ(c.m().estado, E::valorando);
    tiko::ControlParental& gate = *tiko::ControlParental::Instance();
    ASSERT_TRUE(gate.Abierta());
    // Its close key goes back to the album, and nothing was opened.
    c.f.h.StepSeconds(0.5f);
    ASSERT_TRUE(c.f.h.Tap("CerrarMayores"));
    EXPECT_EQ(c.m().estado, E::esperandoEntrada);
    EXPECT_TRUE(c.f.h.engine().application().openedLinks().empty());
    // A grown-up types the answer on the keys: the store page opens and the album opens again.
    c.f.h.StepSeconds(0.5f);
    ASSERT_TRUE(c.f.h.Tap("BotonValorar"));
    c.f.h.StepSeconds(0.5f);
    for (char d : std::to_string(gate.PreguntaActual().Resultado()))
        ASSERT_TRUE(c.f.h.Tap(std::string("TeclaMayores") + d));
    EXPECT_EQ(c.f.h.engine().application().openedLinks(), std::vector<std::string>{"https://example.org/tiko"});
    EXPECT_EQ(c.m().estado, E::esperandoEntrada);
    const ColeccionablesManager* antes = &c.m();
    c.f.h.StepSeconds(2.1f);
    EXPECT_EQ(c.f.h.engine().scenes().activeScene(), "Coleccion");
    EXPECT_NE(&c.m(), antes) << "opened again";
}

TEST(Coleccion, TheBackKeyLeavesForTheMenuEvenFromTheGrownUpsGate) {
    Coleccion c;
    c.Abrir(0, -1, 3, true);
    ASSERT_TRUE(c.Esperando());
    c.m().EntradaMenu("Valorar");
    ASSERT_TRUE(tiko::ControlParental::Instance()->Abierta());
    c.f.h.PressBack();
    EXPECT_EQ(c.m().estado, E::cargando);
    EXPECT_FALSE(tiko::ControlParental::Instance()->Abierta());
    ASSERT_TRUE(c.f.h.StepUntilScene("Menu", 1.2f));
    c.f.h.Step(2);
    EXPECT_EQ(c.f.menu().estado, tiko::EstadoMenu::Escenarios) << "back on the stage the album was opened from";
    EXPECT_FALSE(c.f.gm().EnPantallaColeccion);
}

// With TIKO_CAPTURAS set, a screenshot of each screen at each shape goes to that folder, named for the
// shape sheet (tools/shape_sheet): <screen>-<width>x<height>.png.
void Captura(rt::Engine& e, const std::string& pantalla) {
    if (const char* carpeta = std::getenv("TIKO_CAPTURAS"))
        e.SaveScreenshot(std::string(carpeta) + "/" + pantalla + "-" + std::to_string(e.screenWidth()) + "x" +
                         std::to_string(e.screenHeight()) + ".png");
}

TEST(Coleccion, OnEveryScreenShapeEveryControlIsWholeAFingerWideAndClearOfTheOthers) {
    struct Visita {
        int estrellas;
        size_t primeras, ultimas;  // touch areas on the first and the last spread
        const char* nombre;
    };
    // Every sticker won (every game button out), and a few (empty frames on the last spread).
    for (const Visita& v : {Visita{200, 15, 13, "todos"}, Visita{30, 15, 8, "algunos"}})
        for (auto [w, alto] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                               std::pair{1560, 720}, std::pair{2520, 1080}}) {
            SCOPED_TRACE(std::to_string(v.estrellas) + " stars, " + std::to_string(w) + "x" + std::to_string(alto));
            Coleccion c({.width = w, .height = alto});
            c.Abrir(v.estrellas, -1, 0, true);
            c.f.h.StepSeconds(1.6f);
            Captura(c.f.h.engine(), std::string("girando_") + v.nombre);
            ASSERT_TRUE(c.Esperando());
            c.f.h.StepSeconds(0.3f);
            Captura(c.f.h.engine(), std::string("primeras_") + v.nombre);
            EXPECT_EQ(rt::testing::TouchAreas(c.f.h.engine()).size(), v.primeras);
            EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(c.f.h.engine(), tiko::Capas::Botones),
                      std::vector<std::string>{});
            c.IrA(6);
            c.f.h.StepSeconds(0.3f);
            Captura(c.f.h.engine(), std::string("ultimas_") + v.nombre);
            EXPECT_EQ(rt::testing::TouchAreas(c.f.h.engine()).size(), v.ultimas) << "with the corner, back, an arrow";
            EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(c.f.h.engine(), tiko::Capas::Botones),
                      std::vector<std::string>{});
            c.m().EntradaMenu("Valorar");
            c.f.h.StepSeconds(0.5f);
            Captura(c.f.h.engine(), std::string("mayores_") + v.nombre);
            EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(c.f.h.engine(), tiko::Capas::Mayores),
                      std::vector<std::string>{});
        }
}

// The grown-ups' gate keeps its words where they belong in every language, on the narrowest screen: the
// line and the question on the cream plate left of the keys, the title in the grey band left of the close
// key. The question's sum once ran a little over the plate's left edge.
TEST(Coleccion, TheGrownUpsGateKeepsItsWordsInTheirPlacesInEveryLanguage) {
    Coleccion c({.width = 1024, .height = 768});
    c.Abrir(0, -1, 0, true);
    ASSERT_TRUE(c.Esperando());
    c.m().EntradaMenu("Valorar");
    c.f.h.StepSeconds(0.5f);
    ASSERT_TRUE(tiko::ControlParental::Instance()->Abierta());
    const rt::Transform& fondo = c.f.h.Find("FondoMayores")->transform();
    const float escala = fondo.lossyScale().x;
    ASSERT_GT(escala, 0.3f);
    // The panel's picture is 11 x 7 units: the plate from x -5.2 to 5.2 and y 2.12 down to -3.16, the band
    // above it from y 2.32 to 3.42.
    const auto punto = [&](float x, float y) { return fondo.position() + rt::Vec3{x, y, 0} * escala; };
    const float teclas = c.f.h.Find("TeclaMayores1")->transform().position().x - 0.65f * escala;
    const float cerrar = c.f.h.Find("CerrarMayores")->transform().position().x - 0.5f * escala;
    struct Sitio {
        const char* etiqueta;
        rt::Vec3 min, max;
    };
    const Sitio sitios[] = {{"LineaMayores", punto(-5.2f, -3.16f), {teclas, punto(0, 2.12f).y, 0}},
                            {"PreguntaMayores", punto(-5.2f, -3.16f), {teclas, punto(0, 2.12f).y, 0}},
                            {"TituloMayores", punto(-5.45f, 2.32f), {cerrar, punto(0, 3.42f).y, 0}}};
    for (const char* idioma : {"es", "en", "it", "fr", "de", "pt", "sv", "no", "ru", "fi", "da", "cs", "ct", "ko"}) {
        c.f.gm().SeleccionarIdioma(idioma);
        for (const Sitio& s : sitios)
            if (auto* l = c.f.h.Find(s.etiqueta)->GetComponent<tiko::Localizator>()) l->Localizar();
        c.f.h.Step();
        c.f.h.engine().Screenshot();  // labels lay out their text as they are drawn
        Captura(c.f.h.engine(), std::string("mayores_") + idioma);
        for (const Sitio& s : sitios) {
            const rt::Bounds b = c.f.h.Get<rt::TextMesh>(s.etiqueta)->bounds();
            const std::string dicho = std::string(idioma) + " " + s.etiqueta;
            EXPECT_GE(b.min.x, s.min.x) << dicho;
            EXPECT_LE(b.max.x, s.max.x) << dicho;
            EXPECT_GE(b.min.y, s.min.y) << dicho;
            EXPECT_LE(b.max.y, s.max.y) << dicho;
        }
        // One above the other down the left column: the line, the question, the answer's display.
        EXPECT_GE(c.f.h.Get<rt::TextMesh>("LineaMayores")->bounds().min.y,
                  c.f.h.Get<rt::TextMesh>("PreguntaMayores")->bounds().max.y)
            << idioma;
        EXPECT_GE(c.f.h.Get<rt::TextMesh>("PreguntaMayores")->bounds().min.y,
                  c.f.h.Get<rt::SpriteRenderer>("PantallaMayores")->bounds().max.y)
            << idioma;
    }
}

}  // namespace
