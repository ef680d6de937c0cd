// The common level shell added to a small game scene: paused, resumed, left, won and lost through its
// buttons, tapped as a child would, with the clock, the pause window's bool and what the screen shows.
// With TIKO_CAPTURAS=<folder> set, the pause window and both end panels are also saved as pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "../menu/MenuFixture.h"
#include "core/BotonGenerico.h"
#include "core/BotonVolver.h"
#include "core/Cadena.h"
#include "core/Fundido.h"
#include "core/LevelManager.h"
#include "core/Localizator.h"
#include "core/MuestraResultado.h"
#include "core/Vidas.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"
#include "support/LabelInk.h"
#include "support/PanelStars.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;

// A game reduced to what the shell needs: it plays from its first frame, pauses and leaves through the
// shell, and wins or loses when told.
struct JuegoPrueba : tiko::LevelManager {
    bool empezarAlInicio = true;
    void Start() override {
        if (empezarAlInicio) Empezar();
    }
    void Empezar() {
        _jugando = true;
        _tiempoInicial = engine().time().time();
    }
    void SetPausa(bool pausado) override { PausaNivel(pausado); }
    void IrAMenu(const std::string& escena) override { SalirAEscena(escena); }
    void Ganar(int estrellas, int encendidas) {
        _jugando = false;
        PartidaTerminada();
        AnimadorNivel()->SetTrigger("BienTotal");
        EscribirTiempoYEstrellas(engine().time().time() - _tiempoInicial, estrellas, encendidas);
    }
    void Perder() {
        _jugando = false;
        AnimadorNivel()->SetBool("Terminado", true);
        AnimadorNivel()->SetTrigger("PartidaPerdida");
    }
};

// A button of the game itself, under the windows.
struct BotonJuego : tiko::BotonGenerico {
    int veces = 0;
    bool ProcesarPulsacion() override {
        ++veces;
        return true;
    }
};

struct LevelShellTest : ::testing::Test {
    Harness h;
    JuegoPrueba* juego = nullptr;
    BotonJuego* botonJuego = nullptr;
    tiko::LevelShellParts parts;

    // Each test builds its scene once (a second build would leave two pause windows).
    void Construir(bool empezar = true, ControllerPtr propio = nullptr) {
        h.Build([&](Engine& e) {
            tiko::kit::Camera(e);
            tiko::kit::Sprite(
                e, {.name = "Fondo", .picture = "puzzle_farm", .position = {0, 0, 5}, .scale = 2.7f, .layer = "Fondo"});
            GameObject& b = tiko::kit::Sprite(
                e, {.name = "BotonJuego", .picture = "button_check", .position = {0, -1}, .layer = "Juego"});
            tiko::kit::CircleArea(b, {.radius = 0.7f});
            botonJuego = &b.AddComponent<BotonJuego>();
            GameObject& nivel = e.CreateObject("Juego");
            juego = &nivel.AddComponent<JuegoPrueba>();
            juego->empezarAlInicio = empezar;
            if (propio) nivel.AddComponent<Animator>().controller = propio;
            parts = tiko::BuildLevelShell(e, nivel, {.victoryScene = "Menu", .replayScene = "Puzzle", .lives = true});
        });
        h.Step();
    }

    Animator& Ventana() { return *parts.pauseWindow->GetComponent<Animator>(); }
    float Escala() { return h.engine().time().timeScale(); }
    std::string Escena() { return h.engine().scenes().activeScene(); }
    // The colour drawn at a world point.
    Color Pixel(Vec2 world) {
        Image img = h.engine().Screenshot();
        const Vec2 s = h.WorldToScreen({world.x, world.y, 0});
        const uint8_t* p = img.pixel(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
    }
    void Captura(const std::string& nombre) {
        if (const char* dir = std::getenv("TIKO_CAPTURAS"))
            h.engine().SaveScreenshot(std::string(dir) + "/" + nombre + ".png");
    }
};

float Brillo(Color c) {
    return (c.r + c.g + c.b) / 3.f;
}

TEST_F(LevelShellTest, ThePauseButtonOpensTheWindowStopsTheClockAndResumeRunsItAgain) {
    Construir();
    h.StepSeconds(0.5f);  // the level has faded in
    const Color antes = Pixel({-6, -3});
    ASSERT_TRUE(h.Tap("BotonPausa"));
    EXPECT_TRUE(Ventana().GetBool("Pausa"));
    EXPECT_TRUE(juego->EstadoPausa());
    EXPECT_FLOAT_EQ(Escala(), 1.f);  // the window opens first
    juego->EscapePulsado();          // refused while it opens
    EXPECT_TRUE(juego->EstadoPausa());
    h.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Escala(), 0.f);
    EXPECT_FALSE(juego->Pausando());

    // The window is up, the game beneath is dimmed and cannot be tapped.
    EXPECT_LT(Brillo(Pixel({-6, -3})), Brillo(antes) * 0.7f);
    EXPECT_GT(Brillo(Pixel({0, 0.6f})), 0.85f);  // the cream plate between the buttons
    Captura("pausa");
    h.TapWorld({0, -1});
    EXPECT_EQ(botonJuego->veces, 0);

    ASSERT_TRUE(h.Tap("BotonContinuar"));
    EXPECT_FALSE(Ventana().GetBool("Pausa"));
    EXPECT_FALSE(juego->EstadoPausa());
    EXPECT_FLOAT_EQ(Escala(), 1.f);
    h.StepSeconds(0.5f);
    EXPECT_EQ(h.Find("BotonContinuar"), nullptr);  // closed
    h.TapWorld({0, -1});
    EXPECT_EQ(botonJuego->veces, 1);
}

TEST_F(LevelShellTest, TheBackKeyPausesAndResumesButNotBeforePlayStarts) {
    Construir(false);
    h.PressBack();
    EXPECT_FALSE(Ventana().GetBool("Pausa"));
    EXPECT_FLOAT_EQ(Escala(), 1.f);

    juego->Empezar();
    h.PressBack();
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Escala(), 0.f);
    h.PressBack();
    EXPECT_FALSE(Ventana().GetBool("Pausa"));
    EXPECT_FLOAT_EQ(Escala(), 1.f);
}

TEST_F(LevelShellTest, LeavingFromThePauseWindowRunsTheClockFadesOutAndLoadsTheMenuASecondLater) {
    Construir();
    ASSERT_TRUE(h.Tap("BotonPausa"));
    h.StepSeconds(0.5f);
    ASSERT_TRUE(h.Tap("BotonSalir"));
    EXPECT_FLOAT_EQ(Escala(), 1.f);
    EXPECT_EQ(juego->EscenaDestino(), "Menu");
    h.StepSeconds(0.5f);
    EXPECT_NE(Escena(), "Menu");
    EXPECT_GT(parts.transition->GetComponent<tiko::Fundido>()->Alpha, 0.5f);  // fading out
    EXPECT_TRUE(h.StepUntilScene("Menu", 0.6f));
    EXPECT_FLOAT_EQ(Escala(), 1.f);
}

TEST_F(LevelShellTest, LeavingWhileTheWindowIsStillOpeningDoesNotStopTheClockUnderTheExit) {
    Construir();
    ASSERT_TRUE(h.Tap("BotonPausa"));
    ASSERT_TRUE(h.Tap("BotonSalir"));  // a quick child: the window has not finished opening
    EXPECT_TRUE(h.StepUntilScene("Menu", 1.5f));
    EXPECT_FLOAT_EQ(Escala(), 1.f);
}

TEST_F(LevelShellTest, AWonGameShowsItsTimeAndStarsAndTheVictoryButtonLeaves) {
    Construir();
    h.StepSeconds(1.5f);
    const Color antes = Pixel({-6, -3});
    juego->Ganar(8, 2);
    h.StepSeconds(1.9f);
    EXPECT_FALSE(parts.pauseButton->activeSelf());
    EXPECT_EQ(h.Get<TextMesh>("Minutos")->text(), "0");
    EXPECT_EQ(h.Get<TextMesh>("Segundos")->text(), "01");
    EXPECT_EQ(h.Get<TextMesh>("NumeroEstrellas")->text(), "8");
    Transform* panel = parts.victoryPanel->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->localPosition().y, 0.45f, 0.01f);
    EXPECT_NEAR(h.Find("Estrella2")->transform().localScale().x, 1.2f, 0.01f);
    // Two stars earned: the third is drawn empty, grey beside the two yellow ones.
    EXPECT_EQ(rt::testing::PanelStars(h.engine()), "**-");
    const auto saturacion = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    const Color primera = Pixel({-1.5f, 1.3f}), tercera = Pixel({1.5f, 1.3f});
    EXPECT_GT(saturacion(primera), 0.5f);
    EXPECT_LT(saturacion(tercera), 0.25f);
    EXPECT_GT(Brillo(Pixel({0, -0.1f})), 0.8f);                // the panel's time plate is on screen
    EXPECT_LT(Brillo(Pixel({-6, -3})), Brillo(antes) * 0.7f);  // over the dimmed game
    Captura("bien_total");

    h.TapWorld({-6, -3});  // beside the panel: nothing
    EXPECT_EQ(juego->EscenaDestino(), "");
    ASSERT_TRUE(h.Tap("BotonVictoria"));
    EXPECT_EQ(juego->EscenaDestino(), "Menu");
    EXPECT_TRUE(h.StepUntilScene("Menu", 1.1f));
}

TEST(LevelShellJuegos, AnAwardOfOneToTenStarsLightsAThirdOfThePanelsStarsEach) {
    struct Caso {
        int estrellas, encendidas;
    };
    for (const Caso& c : {Caso{1, 1}, Caso{3, 1}, Caso{4, 2}, Caso{6, 2}, Caso{7, 3}, Caso{10, 3}})
        EXPECT_EQ(tiko::LevelManager::EstrellasEncendidas(c.estrellas), c.encendidas) << c.estrellas;
}

TEST_F(LevelShellTest, ALostGameShowsTheKindPanelAndItsButtonGoesBackToTheMenu) {
    Construir();
    juego->Perder();  // even before the level has finished fading in
    h.StepSeconds(1.4f);
    EXPECT_FALSE(parts.pauseButton->activeSelf());
    EXPECT_NEAR(h.Find("Tiko")->transform().localScale().x, 0.9f, 0.01f);
    EXPECT_GT(Brillo(Pixel({-2, 0.5f})), 0.8f);  // the panel's soft plate
    EXPECT_FLOAT_EQ(parts.transition->GetComponent<tiko::Fundido>()->Alpha, 0.f);
    EXPECT_LT(Brillo(Pixel({-6, -3})), 0.5f);  // the dimmed game, not the light of the fade
    Captura("partida_perdida");
    juego->EscapePulsado();  // the game is over: no pause any more
    EXPECT_FALSE(Ventana().GetBool("Pausa"));
    ASSERT_TRUE(h.Tap("BotonVolver"));
    EXPECT_TRUE(h.StepUntilScene("Menu", 1.1f));
}

// The lost panel's hearts are the lives as they are, and beside home it offers the game again.
TEST_F(LevelShellTest, TheLostPanelShowsTheLivesLeftAndPlaysTheGameAgain) {
    Construir();
    tiko::Vidas& vidas = *tiko::Vidas::Instance();
    auto corazones = [&] {
        std::string s;
        for (const char* c : {"Corazon1", "Corazon2", "Corazon3"})
            s += h.Get<SpriteRenderer>(c)->sprite == h.engine().assets().GetSprite("life") ? "+" : "-";
        return s;
    };
    vidas.QuitarVida();
    vidas.QuitarVida();
    juego->Perder();  // lost with a life left (out of time)
    h.StepSeconds(1.4f);
    EXPECT_EQ(corazones(), "+--");
    vidas.QuitarVida();
    h.Step();
    EXPECT_EQ(corazones(), "---");
    Vec2 casa, otraVez;
    ASSERT_TRUE(h.ScreenCentre("BotonVolver", casa));
    ASSERT_TRUE(h.ScreenCentre("BotonOtraVez", otraVez));
    EXPECT_LT(casa.x, otraVez.x);
    EXPECT_NEAR(casa.y, otraVez.y, 1.f);
    ASSERT_TRUE(h.Tap("BotonOtraVez"));
    EXPECT_TRUE(h.StepUntilScene("Puzzle", 1.1f));
}

// Every game built on the shell offers itself again from its lost panel.
TEST(LevelShellJuegos, EveryGamesLostPanelPlaysThatGameAgain) {
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    int juegos = 0;
    for (const std::string& escena : f.h.engine().scenes().names()) {
        f.h.Load(escena);
        if (!f.h.engine().FindObjectOfType<tiko::LevelManager>(true)) continue;
        SCOPED_TRACE(escena);
        ++juegos;
        tiko::BotonVolver* otraVez = nullptr;
        for (tiko::BotonVolver* b : f.h.engine().FindObjectsOfType<tiko::BotonVolver>(true))
            if (b->gameObject().name() == "BotonOtraVez") otraVez = b;
        ASSERT_NE(otraVez, nullptr);
        EXPECT_EQ(otraVez->_escena, escena);
    }
    EXPECT_GE(juegos, 7);
}

// The lost panel's title stays on its plate (4.6 x 1 units of the 8-unit panel) in every language, as
// drawn: a long Korean line ran across the whole panel, Chinese letters stood taller than the plate.
TEST(LevelShellJuegos, TheLostPanelsTitleKeepsToItsPlateInEveryLanguage) {
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    f.h.Load("reloj");
    f.h.Step();
    auto* nivel = f.h.engine().FindObjectOfType<tiko::LevelManager>();
    ASSERT_NE(nivel, nullptr);
    nivel->gameObject().GetComponent<Animator>()->SetBool("Terminado", true);
    nivel->gameObject().GetComponent<Animator>()->SetTrigger("PartidaPerdida");
    f.h.StepSeconds(1.5f);
    auto* titulo = f.h.Get<TextMesh>("TituloDerrota");
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(titulo->transform().parent(), nullptr);
    const Transform& panel = *titulo->transform().parent();
    const float escala = panel.lossyScale().x;
    ASSERT_GT(escala, 0.5f);
    // The plate on screen, and the text's dark ink within the panel's width.
    const Vec3 centro = titulo->transform().position();
    const Vec2 a = f.h.WorldToScreen(centro + Vec3{-2.3f, -0.5f, 0} * escala);
    const Vec2 b = f.h.WorldToScreen(centro + Vec3{2.3f, 0.5f, 0} * escala);
    // Around it, clear of the panel's edges and of Tiko below its left end.
    const Vec2 zonaA = f.h.WorldToScreen(centro + Vec3{-3.4f, -0.7f, 0} * escala);
    const Vec2 zonaB = f.h.WorldToScreen(centro + Vec3{3.4f, 0.7f, 0} * escala);
    for (const char* idioma : {"es", "en", "it", "fr", "de", "pt", "sv", "no", "ru", "fi", "da", "cs", "ct", "ko"}) {
        f.gm().SeleccionarIdioma(idioma);
        titulo->gameObject().GetComponent<tiko::Localizator>()->Localizar();
        f.h.Step();
        const Image img = f.h.engine().Screenshot();
        int x0 = img.width, x1 = -1, y0 = img.height, y1 = -1;  // screen pixels, y up
        for (int y = static_cast<int>(zonaA.y); y <= static_cast<int>(zonaB.y); ++y)
            for (int x = static_cast<int>(zonaA.x); x <= static_cast<int>(zonaB.x); ++x) {
                const uint8_t* p = img.pixel(x, img.height - 1 - y);
                if (p[0] + p[1] + p[2] > 3 * 90) continue;  // not the text's ink
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        ASSERT_GE(x1, x0) << idioma << ": no text drawn";
        EXPECT_GE(x0, a.x) << idioma << " " << titulo->text();
        EXPECT_LE(x1, b.x) << idioma << " " << titulo->text();
        EXPECT_GE(y0, a.y) << idioma << " " << titulo->text();
        EXPECT_LE(y1, b.y) << idioma << " " << titulo->text();
    }
}

// The pause window's and the victory panel's words keep to their places in every language, as drawn: the
// title in its band or on its ribbon, a button's name on the plate under its button, "Time" on its plate
// left of the minutes. Chinese letters stood over the victory ribbon and the pause band's lower edge.
TEST(LevelShellJuegos, ThePauseAndVictoryWindowsKeepTheirWordsInTheirPlacesInEveryLanguage) {
    tiko::testing::MenuFixture f({.width = 1024, .height = 768});
    ASSERT_TRUE(f.Arrancar(7));
    f.h.Load("reloj");
    f.h.StepSeconds(1.5f);
    using rt::testing::InkBox;
    using rt::testing::ScreenBox;
    // Part of the picture a label stands on.
    const auto parte = [&](const char* etiqueta, float w, float alto, float x0, float y0, float x1, float y1) {
        const Transform& placa = *f.h.Get<TextMesh>(etiqueta)->transform().parent();
        return rt::testing::PicturePart(f.h, *placa.gameObject().GetComponent<SpriteRenderer>(), w, alto, x0, y0, x1,
                                        y1);
    };
    const auto debajoDe = [&](ScreenBox caja, const char* boton) {
        caja.y1 = f.h.WorldToScreen(f.h.Get<SpriteRenderer>(boton)->bounds().min).y;
        return caja;
    };
    const auto tinta = [&](const char* etiqueta) {
        return rt::testing::LabelInk(f.h.engine(), *f.h.Get<TextMesh>(etiqueta));
    };

    // panel_pause, 700 x 500: the band down to y 110 (its edge drawn 6 wide, where the title's outline may
    // lie), the plate within its edge from y 130.5 to 463.5 and x 32.5 to 667.5.
    ASSERT_TRUE(f.h.Tap("BotonPausa"));
    f.h.StepSeconds(0.6f);
    for (const char* idioma : tiko::Cadena::Idiomas) {
        f.Traducir(idioma);
        const std::string dicho = std::string("pause ") + idioma;
        const ScreenBox placa = parte("TextoContinuar", 700, 500, 32.5f, 130.5f, 667.5f, 463.5f);
        rt::testing::ExpectInkWithin(tinta("TituloPausa"), parte("TituloPausa", 700, 500, 5, 5, 695, 113),
                                     dicho + " TituloPausa");
        const InkBox continuar = tinta("TextoContinuar"), salir = tinta("TextoSalir");
        rt::testing::ExpectInkWithin(continuar, debajoDe(placa, "BotonContinuar"), dicho + " TextoContinuar");
        rt::testing::ExpectInkWithin(salir, debajoDe(placa, "BotonSalir"), dicho + " TextoSalir");
        EXPECT_TRUE(rt::testing::InkApart(continuar, salir)) << dicho;
    }
    ASSERT_TRUE(f.h.Tap("BotonContinuar"));
    f.h.StepSeconds(0.6f);

    // panel_win, 800 x 600: the ribbon's top edge 44 below the picture's top at its ends; the time's plate
    // within its edge from x 172.5 to 627.5 and y 308.5 to 403.5.
    auto* nivel = f.h.engine().FindObjectOfType<tiko::LevelManager>();
    ASSERT_NE(nivel, nullptr);
    nivel->gameObject().GetComponent<Animator>()->SetTrigger("BienTotal");
    f.h.StepSeconds(2.f);
    for (const char* idioma : tiko::Cadena::Idiomas) {
        f.Traducir(idioma);
        const std::string dicho = std::string("victory ") + idioma;
        const InkBox titulo = tinta("TituloVictoria");
        rt::testing::ExpectInkWithin(
            titulo, rt::testing::RibbonFront(parte("TituloVictoria", 800, 600, 0, 0, 800, 600), 800, 600, 44, titulo),
            dicho + " TituloVictoria");
        const InkBox tiempo = tinta("TextoTiempo");
        rt::testing::ExpectInkWithin(tiempo, parte("TextoTiempo", 800, 600, 172.5f, 308.5f, 627.5f, 403.5f),
                                     dicho + " TextoTiempo");
        EXPECT_TRUE(rt::testing::InkApart(tiempo, tinta("Minutos"))) << dicho;
    }
}

TEST_F(LevelShellTest, ALevelReplacedWhilePausedLeavesTheNextSceneRunning) {
    Construir();
    ASSERT_TRUE(h.Tap("BotonPausa"));
    h.StepSeconds(0.5f);
    ASSERT_FLOAT_EQ(Escala(), 0.f);
    h.Load("Menu");
    EXPECT_FLOAT_EQ(Escala(), 1.f);
}

TEST_F(LevelShellTest, TheShellsStatesJoinAGamesOwnAnimationsOnALayerOfTheirOwn) {
    auto tutorial = std::make_shared<AnimationClip>();
    tutorial->name = "Tutorial";
    tutorial->length = 10;
    tutorial->Key("", Property::PositionX, {{0, 0}, {10, 1}});
    auto propio = std::make_shared<AnimatorController>();
    propio->State("TutorialEscenario0", tutorial);
    Construir(true, propio);

    Animator& anim = *juego->gameObject().GetComponent<Animator>();
    ASSERT_EQ(anim.controller->layers.size(), 2u);
    AnimatorController copia = *anim.controller;
    const int capa = tiko::AddLevelShellStates(copia);
    EXPECT_EQ(capa, 1);
    EXPECT_EQ(copia.layers.size(), 2u);  // asking again adds nothing
    h.StepSeconds(1);
    juego->Ganar(6, 3);
    h.Step();
    EXPECT_EQ(anim.currentState(0), "TutorialEscenario0");
    EXPECT_EQ(anim.currentState(capa), "BienTotal");
    EXPECT_GT(juego->transform().localPosition().x, 0.1f);  // the game's own clip plays on
}

TEST_F(LevelShellTest, TheLivesDisplayAndTheResultLabelAreThereForTheGames) {
    Construir();
    ASSERT_NE(parts.lives, nullptr);
    EXPECT_EQ(tiko::Vidas::Instance(), parts.lives->GetComponent<tiko::Vidas>());

    tiko::MuestraResultado* resultado = nullptr;
    h.Build([&](Engine& e) {
        resultado = tiko::BuildResultDisplay(e, {0, 1, 0}).GetComponent<tiko::MuestraResultado>();
    });
    h.Step();
    EXPECT_FLOAT_EQ(resultado->transform().localScale().x, 0.f);
    resultado->Mostrar("3 + 2 = 5", true);
    h.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(resultado->transform().localScale().x, 1.f);
    EXPECT_EQ(resultado->gameObject().GetComponentInChildren<TextMesh>()->text(), "3 + 2 = 5");
    auto* tick = resultado->transform().Find("Tick")->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_TRUE(tick->enabled());
    resultado->Ocultar();
    h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(resultado->transform().localScale().x, 0.f);
    resultado->Mostrar("4", false);
    EXPECT_FALSE(tick->enabled());
}

}  // namespace
