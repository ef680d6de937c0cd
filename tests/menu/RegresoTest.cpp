// Coming back from a game to the stages: at most one thing shown per return (a new sticker, the
// stage-change hint, the rating offer for a grown-up, the pointer to the game just opened), what waits
// for a later return, the rating answers and their event, and the notices on six screen shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/Cadena.h"
#include "core/Capas.h"
#include "core/ControlParental.h"
#include "core/Enlaces.h"
#include "core/InputManager.h"
#include "core/MusicManager.h"
#include "menu/Boton.h"
#include "menu/ChangeStageTutorial.h"
#include "menu/IndicadorUltimoJuego.h"
#include "menu/TouchCamera.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/Album.h"
#include "support/LabelInk.h"
#include "support/TouchAreas.h"

namespace {

using tiko::DatosJuego;
using tiko::EstadoMenu;
using tiko::testing::MenuFixture;

constexpr float kComprobacion = 2.7f;  // the return animation's check, and a little more

struct Regreso {
    MenuFixture f;

    explicit Regreso(tiko::testing::GameHarnessOptions o = {}, bool tienda = true) : f(o) {
        // The rating offer only where a test asks for it.
        EXPECT_TRUE(f.Arrancar(7, [] { DatosJuego::SetMomentoDeOfrecerValorar(99); }));
        if (tienda) f.h.engine().application().SetLink(tiko::Enlaces::PaginaJuego, "https://example.org/tiko");
    }
    // Where the game button of that activation order stands across the world.
    float XBoton(int orden) {
        for (const tiko::Boton* b : f.h.engine().FindObjectsOfType<tiko::Boton>(true))
            if (b->activationOrder == orden) return b->transform().position().x;
        ADD_FAILURE() << "no game button of order " << orden;
        return NAN;
    }
    // Back from a game on `escenario` with `estrellas` in all.
    void Volver(int escenario, int estrellas = 0) {
        f.gm().SetEstrellas(estrellas);
        f.gm().SetEscenario(escenario);
        f.h.Load("Menu");
        f.h.StepSeconds(kComprobacion);
    }
    tiko::MenuManager& m() { return f.menu(); }
    bool Activo(const std::string& nombre) { return f.h.Find(nombre) != nullptr; }
    // What this return shows, in one word.
    std::string Aviso() {
        if (m().estado == EstadoMenu::MostrandoCromo) return "cromo";
        if (tiko::ChangeStageTutorial::Instance() && tiko::ChangeStageTutorial::Instance()->Running())
            return "tutorial";
        if (m().estado == EstadoMenu::Valorar) return "valorar";
        if (m().indicadorNuevoJuego->activeSelf()) return "juego";
        return "nada";
    }
    // A grown-up's answer to the gate, typed on its keys.
    void PasarPuerta() {
        tiko::ControlParental& gate = *tiko::ControlParental::Instance();
        ASSERT_TRUE(gate.Abierta());
        f.h.StepSeconds(0.5f);
        for (char d : std::to_string(gate.PreguntaActual().Resultado()))
            ASSERT_TRUE(f.h.Tap(std::string("TeclaMayores") + d));
        f.h.StepSeconds(0.4f);
    }
    void Jugados(int hasta) {
        for (int i = 0; i <= hasta; ++i) DatosJuego::SetJugado(i);
        DatosJuego::SetIndicarNuevoJuegoPendiente(hasta + 1);
    }
};

TEST(Regreso, OnTheMainScreenTheCheckDoesNothing) {
    Regreso r;
    r.f.gm().SetEstrellas(30);
    DatosJuego::SetIndicarNuevoJuegoPendiente(4);
    ASSERT_EQ(r.m().estado, EstadoMenu::Principal);
    r.m().ComprobarDesbloqueos();
    EXPECT_FALSE(DatosJuego::GetCromo("sun"));
    EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), 4);
    EXPECT_EQ(r.m().estado, EstadoMenu::Principal);
}

TEST(Regreso, StarsReachingSeveralStickersRecordThemAllAndAnnounceTheLatestOnItsAlbumPage) {
    Regreso r;
    r.Jugados(1);
    r.Volver(0, 26);  // the sun to the dinosaur
    EXPECT_EQ(r.Aviso(), "cromo");
    for (const char* c : {"sun", "moon", "rocket", "whale", "octopus", "dinosaur"})
        EXPECT_TRUE(DatosJuego::GetCromo(c)) << c;
    EXPECT_FALSE(DatosJuego::GetCromo("dragon"));
    EXPECT_FALSE(DatosJuego::GetCromo("heart")) << "the album's gift is never announced";
    EXPECT_TRUE(r.Activo("NotificacionCromo_dinosaur"));
    EXPECT_FALSE(r.Activo("NotificacionCromo_octopus"));
    EXPECT_FALSE(tiko::TouchCamera::Instance()->active);
    EXPECT_EQ(tiko::MusicManager::Instance()->Current(), tiko::MusicManager::Instance()->Victory);
    EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), 2) << "the new game waits for another return";
    // Only the album leaves the notice, and the album turns to the sticker's spread by itself.
    r.f.h.PressBack();
    EXPECT_EQ(r.m().estado, EstadoMenu::MostrandoCromo);
    ASSERT_TRUE(r.f.h.Tap("VerCromo"));
    ASSERT_TRUE(r.f.h.StepUntilScene("Coleccion", 2));
    auto* album = r.f.h.Get<tiko::Album>("Album");
    ASSERT_TRUE(r.f.h.StepUntil([&] { return album->Pagina() == 4 && !album->Girando(); }, 5));
    EXPECT_TRUE(r.Activo("Hueco_dinosaur"));
    // Back on the stages nothing new is announced: the new game's pointer shows instead.
    ASSERT_TRUE(r.f.h.Tap("BotonVolver"));
    ASSERT_TRUE(r.f.h.StepUntilScene("Menu", 2));
    r.f.h.StepSeconds(kComprobacion);
    EXPECT_EQ(r.Aviso(), "juego");
}

TEST(Regreso, AfterTheMeadowsThirdGameTheHintStartsAndTheNewGameWaits) {
    Regreso r;
    r.Jugados(2);
    r.Volver(0, 0);
    EXPECT_EQ(r.Aviso(), "tutorial");
    EXPECT_TRUE(r.f.h.LogContains("Tuto pendiente"));
    EXPECT_TRUE(r.f.h.LogContains("El tuto ya está aquí"));
    EXPECT_TRUE(DatosJuego::SabeCambiarDeEscena());
    EXPECT_FALSE(DatosJuego::TutoCambiarDeEscenaPendiente());
    EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), 3);
    EXPECT_FALSE(r.m().indicadorNuevoJuego->activeSelf());
    // The next return, the hint is not due again and the pointer shows the first game of the town.
    r.Volver(0, 0);
    EXPECT_EQ(r.Aviso(), "juego");
    EXPECT_FLOAT_EQ(r.m().indicadorNuevoJuego->transform().position().x, r.XBoton(3));
}

TEST(Regreso, ThePointerStandsUnderTheNewGamesButtonAndTheCameraGlidesToItsStage) {
    Regreso r;
    r.Jugados(4);
    r.Volver(0, 0);
    EXPECT_EQ(r.Aviso(), "juego");
    // The town's third game, the one on the right, not its stage's middle.
    EXPECT_GT(r.XBoton(5), r.m().posicionesCamara[1] + 1.f);
    EXPECT_FLOAT_EQ(r.m().indicadorNuevoJuego->transform().position().x, r.XBoton(5));
    EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), 0);
    EXPECT_EQ(r.f.gm().Escenario(), 1);
    r.f.h.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(r.f.CamaraX(), r.m().posicionesCamara[1]);
    bool flechas = false;
    for (auto* sr : tiko::IndicadorUltimoJuego::Instance()->spriteRenderers) flechas |= sr->enabled();
    EXPECT_TRUE(flechas) << "the arrows point at the game";

    // Past the last game there is nothing to point at: the pending value is only cleared.
    DatosJuego::SetIndicarNuevoJuegoPendiente(15);
    r.Volver(4, 0);
    EXPECT_EQ(r.Aviso(), "nada");
    EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), 0);
}

TEST(Regreso, TheRatingOfferGoesToAGrownUpAndEachAnswerIsCounted) {
    struct Respuesta {
        const char* boton;
        const char* resultado;
        bool sigueOfreciendo;
        bool tienda;  // the store page opened
    };
    for (const Respuesta& a : {Respuesta{"ValorarSi", "ok", false, true}, Respuesta{"ValorarLuego", "no", true, false},
                               Respuesta{"ValorarNunca", "nunca", false, false}}) {
        SCOPED_TRACE(a.boton);
        Regreso r;
        DatosJuego::SetMomentoDeOfrecerValorar(2);
        r.Jugados(1);
        r.Volver(0, 0);
        EXPECT_EQ(r.Aviso(), "valorar");
        EXPECT_EQ(DatosJuego::MomentoDeOfrecerValorar(), 3);
        EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), 2) << "its pointer follows the answer";
        // The child sees a question for a grown-up; the answers are behind the gate.
        EXPECT_TRUE(r.Activo("AvisoValorar"));
        EXPECT_FALSE(r.Activo(a.boton));
        r.f.h.PressBack();
        EXPECT_EQ(r.m().estado, EstadoMenu::Valorar) << "a grown-up answers";
        ASSERT_TRUE(r.f.h.Tap("BotonMayoresValorar"));
        r.PasarPuerta();
        ASSERT_TRUE(r.Activo(a.boton));
        ASSERT_TRUE(r.f.h.Tap(a.boton));
        const auto& eventos = r.f.h.engine().analytics().events();
        ASSERT_FALSE(eventos.empty());
        EXPECT_EQ(eventos.back().name, "PantallaValorar2");
        EXPECT_EQ(std::get<std::string>(eventos.back().params.at("resultado")), a.resultado);
        EXPECT_EQ(DatosJuego::OfrecerValorar(), a.sigueOfreciendo);
        EXPECT_EQ(r.f.h.engine().application().openedLinks().size(), a.tienda ? 1u : 0u);
        EXPECT_FALSE(r.m().PantallaValorar->activeSelf());
        EXPECT_EQ(r.Aviso(), "juego");
        EXPECT_EQ(r.m().estado, EstadoMenu::Escenarios);
    }
}

TEST(Regreso, AfterLaterTheOfferComesBackWithTheNextNewGameAndTheGlideToItRuns) {
    Regreso r;
    DatosJuego::SetMomentoDeOfrecerValorar(5);
    r.Jugados(4);
    r.Volver(0, 0);  // the town's second game won: the pointer would take the camera to the town
    ASSERT_EQ(r.Aviso(), "valorar");
    ASSERT_TRUE(r.f.h.Tap("CerrarValorar"));  // the child's own way out: later
    EXPECT_EQ(r.Aviso(), "juego");
    EXPECT_TRUE(tiko::TouchCamera::Instance()->active);
    r.f.h.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(r.f.CamaraX(), r.m().posicionesCamara[1]) << "the drag was back on before the glide";
    // Not again for the same game; again with the next one.
    DatosJuego::SetIndicarNuevoJuegoPendiente(5);
    r.Volver(1, 0);
    EXPECT_EQ(r.Aviso(), "juego");
    DatosJuego::SetIndicarNuevoJuegoPendiente(6);
    r.Volver(1, 0);
    EXPECT_EQ(r.Aviso(), "valorar");
}

TEST(Regreso, WithoutAStorePageThereIsNoRatingOffer) {
    Regreso r({}, false);
    DatosJuego::SetMomentoDeOfrecerValorar(1);
    r.Jugados(0);
    r.Volver(0, 0);
    EXPECT_EQ(r.Aviso(), "juego");
    EXPECT_EQ(DatosJuego::MomentoDeOfrecerValorar(), 1) << "the offer waits for a store page";
}

// The faults of the controls of one layer that are on screen now (the menu's world holds the main
// screen and every stage; only what the camera shows is there for a finger).
std::vector<std::string> FallosEnVista(rt::Engine& e, int capa) {
    const rt::Camera& cam = *e.mainCamera();
    const rt::Vec3 vista = cam.transform().position();
    std::vector<std::string> fuera;
    for (const rt::testing::TouchArea& a : rt::testing::TouchAreas(e))
        if (std::fabs(a.centre.x - vista.x) - a.half.x >= cam.visibleWidth() * 0.5f) fuera.push_back(a.name);
    std::vector<std::string> fallos;
    for (const std::string& f : rt::testing::TouchAreaFaultsOnLayer(e, capa)) {
        bool visto = true;
        for (const std::string& n : fuera) visto &= f.find(n + " ") != 0 && f.find(" " + n) == std::string::npos;
        if (visto) fallos.push_back(f);
    }
    return fallos;
}

// With TIKO_CAPTURAS set, a screenshot of each notice at each shape goes to that folder, named for the
// shape sheet (tools/shape_sheet): <screen>-<width>x<height>.png.
void Captura(rt::Engine& e, const std::string& pantalla) {
    if (const char* carpeta = std::getenv("TIKO_CAPTURAS"))
        e.SaveScreenshot(std::string(carpeta) + "/" + pantalla + "-" + std::to_string(e.screenWidth()) + "x" +
                         std::to_string(e.screenHeight()) + ".png");
}

TEST(Regreso, OnEveryScreenShapeTheNoticesControlsAreWholeAFingerWideAndClearOfEachOther) {
    for (auto [w, alto] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                           std::pair{1560, 720}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(alto));
        Regreso r({.width = w, .height = alto});
        r.Jugados(0);
        r.Volver(0, 5);
        ASSERT_EQ(r.Aviso(), "cromo");
        r.f.h.StepSeconds(1.f);  // the notice has popped in
        Captura(r.f.h.engine(), "cromo");
        EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(r.f.h.engine(), tiko::Capas::Ventanas),
                  std::vector<std::string>{});
        EXPECT_EQ(FallosEnVista(r.f.h.engine(), tiko::Capas::Botones), std::vector<std::string>{})
            << "the stage controls at their edges";
        DatosJuego::SetMomentoDeOfrecerValorar(1);
        r.Volver(0, 5);
        ASSERT_EQ(r.Aviso(), "valorar");
        Captura(r.f.h.engine(), "valorar");
        EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(r.f.h.engine(), tiko::Capas::Ventanas),
                  std::vector<std::string>{});
        ASSERT_TRUE(r.f.h.Tap("BotonMayoresValorar"));
        r.f.h.StepSeconds(0.5f);
        Captura(r.f.h.engine(), "mayores");
        EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(r.f.h.engine(), tiko::Capas::Mayores),
                  std::vector<std::string>{});
        r.PasarPuerta();
        Captura(r.f.h.engine(), "pregunta");
        EXPECT_EQ(rt::testing::TouchAreaFaultsOnLayer(r.f.h.engine(), tiko::Capas::Ventanas),
                  std::vector<std::string>{});
        ASSERT_TRUE(r.f.h.Tap("ValorarLuego"));
        r.f.h.StepSeconds(1.f);
        Captura(r.f.h.engine(), "juego_nuevo");
        // The stage-change hint over the first stage.
        DatosJuego::SetJugado(2);
        DatosJuego::SetIndicarNuevoJuegoPendiente(3);
        r.Volver(0, 5);
        ASSERT_EQ(r.Aviso(), "tutorial");
        r.f.h.StepSeconds(0.5f);
        Captura(r.f.h.engine(), "pista");
    }
}

using rt::testing::ScreenBox;

// A place on screen between two corners in the world.
ScreenBox EnPantalla(tiko::testing::GameHarness& h, rt::Vec3 min, rt::Vec3 max) {
    const rt::Vec2 a = h.WorldToScreen(min), b = h.WorldToScreen(max);
    return {a.x, a.y, b.x, b.y};
}
ScreenBox Dibujo(tiko::testing::GameHarness& h, const std::string& nombre) {
    const rt::Bounds b = h.Get<rt::SpriteRenderer>(nombre)->bounds();
    return EnPantalla(h, b.min, b.max);
}

TEST(Regreso, TheNoticesKeepTheirWordsInTheirPlacesInEveryLanguage) {
    Regreso r({.width = 1024, .height = 768});
    tiko::testing::GameHarness& h = r.f.h;
    // Each label of a notice and the place its letters keep to (a pixel of smoothing aside).
    struct Sitio {
        const char* etiqueta;
        std::function<ScreenBox(const rt::testing::InkBox&)> caja;  // it may follow where the letters run
    };
    const auto revisar = [&](const char* aviso, const std::vector<Sitio>& sitios) {
        for (const char* idioma : tiko::Cadena::Idiomas) {
            r.f.Traducir(idioma);
            if (auto* indicador = h.Find("IndicadorNuevoJuego")) indicador->transform().SetLocalEulerAngles({0, 0, 0});
            Captura(h.engine(), std::string(aviso) + "_" + idioma);
            std::vector<std::pair<std::string, rt::testing::InkBox>> tintas;
            for (const Sitio& s : sitios) {
                const rt::testing::InkBox t = rt::testing::LabelInk(h.engine(), *h.Get<rt::TextMesh>(s.etiqueta));
                rt::testing::ExpectInkWithin(t, s.caja(t), std::string(aviso) + " " + idioma + " " + s.etiqueta);
                for (const auto& [otra, o] : tintas)
                    EXPECT_TRUE(rt::testing::InkApart(t, o))
                        << aviso << " " << idioma << " " << s.etiqueta << " runs into " << otra;
                tintas.emplace_back(s.etiqueta, t);
            }
        }
    };
    // The ribbon's front (notice_ribbon: 760 x 150, its top edge 34 below the picture's top at the ends).
    const auto cinta = [&](const char* dibujo) {
        return [&h, dibujo](const rt::testing::InkBox& t) {
            return rt::testing::RibbonFront(Dibujo(h, dibujo), 760, 150, 34, t);
        };
    };
    // The grown-ups' panel (11 x 7 units at scale 1): its plate and, above it, its title band.
    const auto panel = [&](float x0, float y0, float x1, float y1) {
        return [&h, x0, y0, x1, y1](const rt::testing::InkBox&) {
            const rt::Transform& p = h.Find("FondoValorar")->transform();
            const float s = p.lossyScale().x;
            return EnPantalla(h, p.position() + rt::Vec3{x0, y0, 0} * s, p.position() + rt::Vec3{x1, y1, 0} * s);
        };
    };
    using Lugar = std::function<ScreenBox(const rt::testing::InkBox&)>;
    const auto encima = [&](Lugar lugar, const char* boton) {
        return [&h, lugar, boton](const rt::testing::InkBox& t) {
            ScreenBox c = lugar(t);
            c.y0 = Dibujo(h, boton).y1;
            return c;
        };
    };
    const auto izquierdaDe = [&](Lugar lugar, const char* boton) {
        return [&h, lugar, boton](const rt::testing::InkBox& t) {
            ScreenBox c = lugar(t);
            c.x1 = Dibujo(h, boton).x0;
            return c;
        };
    };
    const auto placa = panel(-5.2f, -3.16f, 5.2f, 2.12f);

    r.Jugados(0);
    r.Volver(0, 5);
    ASSERT_EQ(r.Aviso(), "cromo");
    h.StepSeconds(1.f);
    revisar("cromo", {{"TextoCromoNuevo", cinta("CintaCromo")}});

    DatosJuego::SetMomentoDeOfrecerValorar(1);
    r.Volver(0, 5);
    ASSERT_EQ(r.Aviso(), "valorar");
    revisar("valorar", {{"TituloValorar", izquierdaDe(panel(-5.45f, 2.32f, 5.45f, 3.42f), "CerrarValorar")},
                        {"TextoAvisoValorar", encima(placa, "BotonMayoresValorar")}});
    ASSERT_TRUE(h.Tap("BotonMayoresValorar"));
    h.StepSeconds(0.5f);
    r.PasarPuerta();
    revisar("pregunta", {{"TextoPreguntaValorar", encima(placa, "ValorarSi")},
                         {"TextoValorarSi", placa},
                         {"TextoValorarLuego", placa},
                         {"TextoValorarNunca", placa}});
    ASSERT_TRUE(h.Tap("ValorarLuego"));
    h.StepSeconds(1.f);
    ASSERT_EQ(r.Aviso(), "juego");
    revisar("juego_nuevo", {{"TextoNuevoJuego", cinta("CintaNuevoJuego")}});
}

}  // namespace
