// The menu's state machine: every state with the entries it lists and ignores, what each leaves behind,
// the result it reports, the set-up on opening, the back key, leaving for a scene, language and sound.

#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "core/Localizator.h"
#include "core/MusicManager.h"
#include "menu/StageManager.h"
#include "menu/TouchCamera.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/EstrellaEntregada.h"
#include "support/backend/SdlEvents.h"

namespace {

using tiko::EstadoMenu;
using tiko::MenuManager;
using tiko::TouchCamera;
using tiko::testing::MenuFixture;

// Turns a state into text so that a failed EXPECT_STREQ prints two state names instead of two
// numbers. A new enumerator needs its own case here, otherwise it shows up as "?" and two such
// states would compare equal.
const char* Nombre(EstadoMenu e) {
    switch (e) {
        case EstadoMenu::Principal:
            return "Principal";
        case EstadoMenu::Escenarios:
            return "Escenarios";
        case EstadoMenu::Configuracion:
            return "Configuracion";
        case EstadoMenu::Edad:
            return "Edad";
        case EstadoMenu::Saliendo:
            return "Saliendo";
        case EstadoMenu::MostrandoCromo:
            return "MostrandoCromo";
        case EstadoMenu::Idiomas:
            return "Idiomas";
        case EstadoMenu::SaliendoEdad:
            return "SaliendoEdad";
        case EstadoMenu::Transicion:
            return "Transicion";
        case EstadoMenu::Valorar:
            return "Valorar";
    }
    // Reached when the value matches none of the cases above, since each of them returns.
    return "?";
}

// A null animator gives "(none)", so a menu that lacks one fails the comparison with a readable
// message instead of crashing the test.
std::string Estado(const rt::Animator* a) {
    return a ? a->currentState() : "(none)";
}

// One entry in one state: the state it leaves, whether it reports handled, and the scene it heads for.
struct Caso {
    // The state is forced before the entry is sent, so a row doesn't depend on how the menu would
    // normally get there.
    EstadoMenu estado;
    const char* entrada;
    // Read straight after the call, before a frame runs. That is why "atras" in the stages expects
    // Transicion here and not Principal, which the animation sets later.
    EstadoMenu despues;
    // Handled is not the same as changing state: "audio-config" and "Edad4" report true and stay
    // where they were.
    bool atendida;
    // Rows with four values keep the empty string, which marks an entry that stays in the menu.
    // The two loops below use it to choose their rows.
    const char* escena = "";  // the scene queued by a leaving entry
};

// Runs one table through two loops: rows without a scene share a single menu, and rows with a
// scene get a fresh one, because their check lets the menu be replaced by the next scene.
TEST(MenuEstados, EveryStateHandlesItsOwnEntriesAndIgnoresTheRest) {
    using E = EstadoMenu;
    // The same entry can be handled in one state and ignored in another. "atras" is listed for
    // nine starting states and handled from Escenarios alone, while "Coleccion" works from the
    // stages and from MostrandoCromo but not from the main screen. "valora" is ignored here
    // because no page address is set.
    const Caso casos[] = {
        {E::Principal, "Play", E::Escenarios, true},
        {E::Principal, "idioma", E::Idiomas, true},
        {E::Principal, "cambiarNivel", E::Edad, true},
        {E::Principal, "config", E::Configuracion, true},
        {E::Principal, "cinematica", E::Saliendo, true, "Cinematica"},
        {E::Principal, "valora", E::Principal, false},
        {E::Principal, "atras", E::Principal, false},
        {E::Principal, "Minijuego2", E::Principal, false},
        {E::Principal, "Coleccion", E::Principal, false},
        {E::Escenarios, "Minijuego1", E::Saliendo, true, "Rompecabezas"},
        {E::Escenarios, "Minijuego2", E::Saliendo, true, "Contar"},
        {E::Escenarios, "Minijuego3", E::Saliendo, true, "Globos"},
        {E::Escenarios, "Minijuego4", E::Saliendo, true, "Puzzle"},
        {E::Escenarios, "Minijuego5", E::Saliendo, true, "reloj"},
        {E::Escenarios, "Minijuego6", E::Saliendo, true, "Memory"},
        {E::Escenarios, "Minijuego7", E::Escenarios, false},
        {E::Escenarios, "Coleccion", E::Saliendo, true, "Coleccion"},
        {E::Escenarios, "atras", E::Transicion, true},
        {E::Escenarios, "mostrarcromo", E::MostrandoCromo, true},
        {E::Escenarios, "ofrecer-valorar", E::Valorar, true},
        {E::Escenarios, "flecha-derecha", E::Escenarios, false},
        {E::Escenarios, "Play", E::Escenarios, false},
        {E::Escenarios, "config", E::Escenarios, false},
        {E::Configuracion, "creditos-config", E::Saliendo, true, "creditos"},
        {E::Configuracion, "cinematica", E::Saliendo, true, "Cinematica"},
        {E::Configuracion, "masJuegos-config", E::Configuracion, true},
        {E::Configuracion, "audio-config", E::Configuracion, true},
        {E::Configuracion, "atras-config", E::Principal, true},
        {E::Configuracion, "atras", E::Configuracion, false},
        {E::Configuracion, "config", E::Configuracion, false},
        {E::Edad, "Edad4", E::Edad, true},
        {E::Edad, "EdadBorrar", E::Edad, true},
        {E::Edad, "atras", E::Edad, false},
        {E::Edad, "Play", E::Edad, false},
        {E::MostrandoCromo, "Coleccion", E::Saliendo, true, "Coleccion"},
        {E::MostrandoCromo, "atras", E::MostrandoCromo, false},
        {E::MostrandoCromo, "Minijuego2", E::MostrandoCromo, false},
        {E::Idiomas, "idioma", E::Principal, true},
        {E::Idiomas, "atras", E::Idiomas, false},
        {E::Idiomas, "Play", E::Idiomas, false},
        {E::Saliendo, "Play", E::Saliendo, false},
        {E::Saliendo, "Minijuego2", E::Saliendo, false},
        {E::Saliendo, "atras", E::Saliendo, false},
        {E::SaliendoEdad, "Play", E::SaliendoEdad, false},
        {E::SaliendoEdad, "Edad3", E::SaliendoEdad, false},
        {E::SaliendoEdad, "atras", E::SaliendoEdad, false},
        {E::Transicion, "atras", E::Transicion, false},
        {E::Transicion, "Minijuego2", E::Transicion, false},
        {E::Transicion, "Play", E::Transicion, false},
    };
    // Puts the menu in the row's starting state, sends the entry and compares both the result and
    // the state that follows.
    auto probar = [](MenuFixture& f, const Caso& c) {
        MenuManager& m = f.menu();
        // The stage index goes with the state: 0 for a row that starts in the stages, -1 for the
        // others, the value the menu itself leaves after going back to the main screen.
        f.gm().SetEscenario(c.estado == EstadoMenu::Escenarios ? 0 : -1);
        // Both fields must be set together. The result also reports a difference from the state
        // recorded at the last entry, so a value left by the previous row could make an ignored
        // entry return true.
        m.estado = m.estadoAnterior = c.estado;
        EXPECT_EQ(m.MaquinaEstados(c.entrada), c.atendida);
        EXPECT_STREQ(Nombre(m.estado), Nombre(c.despues));
    };
    // The entries that stay in the menu share one menu (no frame runs between them).
    {
        // No Step may be added inside this block: animations started by one row would then run on
        // and could change the state under the next one.
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        for (const Caso& c : casos) {
            // Tests the first character: an empty string starts with the terminator, so the row
            // passes on to probar, while "Contar" is skipped here.
            if (*c.escena) continue;
            SCOPED_TRACE(std::string(Nombre(c.estado)) + " + " + c.entrada);
            probar(f, c);
        }
    }
    // Each entry that leaves gets its own menu, to see the scene load after the exit animation.
    for (const Caso& c : casos) {
        if (!*c.escena) continue;
        SCOPED_TRACE(std::string(Nombre(c.estado)) + " + " + c.entrada);
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        probar(f, c);
        // The target is known as soon as the entry is handled, although the load comes later.
        EXPECT_EQ(f.menu().Escena(), c.escena);
        // Together with the last check this brackets the load: at 1.4 s the menu is still active,
        // and within a further 0.3 s the new scene must be.
        f.h.StepSeconds(1.4f);
        EXPECT_EQ(f.h.engine().scenes().activeScene(), "Menu") << "the exit animation plays first";
        EXPECT_TRUE(f.h.StepUntilScene(c.escena, 0.3f));
    }
}

// Follows the value returned by MaquinaEstados, which covers changes made since the previous entry
// as well as those made by the entry itself.
TEST(MenuEstados, ResultReportsAChangeMadeOutsideTheMachineAtTheNextEntry) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    MenuManager& m = f.menu();
    ASSERT_TRUE(m.MaquinaEstados("Play"));
    // The transition puts the camera on stage 0 and keeps the state: the next unlisted entry is false.
    f.Esperar();
    EXPECT_EQ(m.estado, EstadoMenu::Escenarios);
    // "Play" recorded Escenarios and the transition left it so. With nothing different and no
    // handler for "config" in this state, the result is false.
    EXPECT_FALSE(m.MaquinaEstados("config"));
    // Back to the main screen: "atras" changes the state, the animation sets Principal on its own.
    ASSERT_TRUE(m.MaquinaEstados("atras"));
    f.Esperar();
    EXPECT_EQ(m.estado, EstadoMenu::Principal);
    // Worked through: "atras" recorded Transicion, then the animation set Principal. This "valora"
    // does nothing by itself, yet finds Principal against Transicion and returns true. The call
    // after it finds Principal against Principal and returns false.
    EXPECT_TRUE(m.MaquinaEstados("valora")) << "Principal differs from the state recorded at the last entry";
    EXPECT_FALSE(m.MaquinaEstados("valora"));
}

// Arrancar without an argument stores no age, which is what a new installation looks like.
TEST(MenuArranque, FreshStartOpensTheMainScreenAndKeepsTheStageControlsAway) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar());
    MenuManager& m = f.menu();
    EXPECT_EQ(m.estado, EstadoMenu::Principal);
    EXPECT_FLOAT_EQ(f.CamaraX(), MenuManager::kPosicionPrincipal);
    EXPECT_EQ(Estado(m.gameObject().GetComponent<rt::Animator>()), "MenuPrincipal");
    EXPECT_FALSE(TouchCamera::Instance()->active);
    EXPECT_FALSE(m.HUDStages->activeInHierarchy());
    EXPECT_FALSE(m.BotonNivel->activeSelf()) << "no level before an age is entered";
    bool cargado = false;
    // The flag accumulates over the whole list, so the event may sit at any position among the
    // others.
    for (const auto& ev : f.h.engine().analytics().events()) cargado |= ev.name == "MenuCargado";
    EXPECT_TRUE(cargado);
    EXPECT_FALSE(f.gm().EnPantallaColeccion);
}

// Sets the state a game leaves behind and then loads the menu a second time, since the stage and
// the stars are taken up while the menu opens.
TEST(MenuArranque, BackFromAGameOpensOnItsStageAndDeliversTheStars) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    f.gm().SetEscenario(2);
    f.gm().SetEstrellas(9);
    f.gm().EnPantallaColeccion = true;
    f.h.Load("Menu");
    f.h.Step();
    // Fetched after the load, so that it refers to the menu now open and not to the one Arrancar
    // opened.
    MenuManager& m = f.menu();
    EXPECT_EQ(m.estado, EstadoMenu::Escenarios);
    EXPECT_EQ(Estado(m.gameObject().GetComponent<rt::Animator>()), "VolverDePuzzle");
    EXPECT_FLOAT_EQ(f.CamaraX(), m.posicionesCamara[2]) << "placed by the return animation";
    EXPECT_TRUE(TouchCamera::Instance()->active);
    EXPECT_TRUE(m.HUDStages->activeInHierarchy());
    EXPECT_FALSE(f.gm().EnPantallaColeccion);
    // The stars set off from the stage the child comes back to.
    auto* estrella = f.h.Get<tiko::EstrellaEntregada>("EstrellaEntregada0");
    ASSERT_TRUE(estrella);
    // Stops at the first frame in which the star is flying. Its position has to be read right
    // then, because a later frame would find it away from the stage; the 0.5 tolerance allows for
    // movement already made.
    ASSERT_TRUE(f.h.StepUntil([&] { return estrella->Volando(); }, 1.5f));
    const rt::Vec3 salida = estrella->transform().position();
    const rt::Vec3 stage = tiko::StageManager::Buscar(2)->transform().position();
    EXPECT_NEAR(salida.x, stage.x, 0.5f);
    EXPECT_NEAR(salida.y, stage.y, 0.5f);
    f.Esperar(3.f);
    // Three seconds later the flight is over: the nine stars count as delivered and the label
    // shows the same number.
    EXPECT_EQ(f.gm().EstrellasEntregadas, 9);
    EXPECT_EQ(f.Texto("TextoNumeroEstrellas"), "9");
}

// Uses the harness directly because MenuFixture::Arrancar goes through "company" first, which is
// the step that must be absent here.
TEST(MenuArranque, WithoutGameStateTheStartUpRunsAgain) {
    tiko::testing::GameHarness h;
    h.Load("Menu");
    h.Step();
    EXPECT_EQ(h.engine().scenes().activeScene(), "company");
}

TEST(MenuArranque, LevelButtonShowsTheStoredLevel) {
    struct Nivel {
        int edad;
        const char* etiqueta;
    };
    // One age for each label: 4 gives the first, 6 the second and 9 the third. The language is
    // fixed to Spanish because the expected texts are.
    for (const Nivel& n : {Nivel{4, "Básico"}, Nivel{6, "Intermedio"}, Nivel{9, "Difícil"}}) {
        SCOPED_TRACE(n.edad);
        MenuFixture f({.language = "es"});
        ASSERT_TRUE(f.Arrancar(n.edad));
        EXPECT_TRUE(f.menu().BotonNivel->activeSelf());
        EXPECT_EQ(f.Texto("IndicadorNivel"), n.etiqueta);
    }
}

// The back key depends on the state: it asks to quit on the main screen, acts as "atras" in the
// stages and is ignored by the three panels.
TEST(MenuTeclaAtras, MainScreenClosesStagesGoBackPanelsStayOpen) {
    {
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        f.h.PressBack();
        EXPECT_EQ(f.menu().estado, EstadoMenu::Principal);
        EXPECT_TRUE(f.h.LogContains("Closing Zembla"));
        EXPECT_TRUE(f.h.engine().application().quitRequested());
    }
    {
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        ASSERT_TRUE(f.h.Tap("BotonPlay"));
        f.Esperar();
        ASSERT_EQ(f.menu().estado, EstadoMenu::Escenarios);
        f.h.PressBack();
        // The state and the stage index change on the key press itself; the camera and the stage
        // controls are checked after the wait, once the animation has played.
        EXPECT_EQ(f.menu().estado, EstadoMenu::Transicion);
        EXPECT_EQ(f.gm().Escenario(), -1);
        f.Esperar();
        EXPECT_EQ(f.menu().estado, EstadoMenu::Principal);
        EXPECT_FLOAT_EQ(f.CamaraX(), MenuManager::kPosicionPrincipal);
        EXPECT_FALSE(f.menu().HUDStages->activeInHierarchy());
        EXPECT_FALSE(f.h.engine().application().quitRequested());
    }
    struct Panel {
        const char* boton;
        EstadoMenu estado;
    };
    // A new menu for each panel, so that one left open can't affect the next.
    for (const Panel& p : {Panel{"BotonConfig", EstadoMenu::Configuracion}, Panel{"BotonIdioma", EstadoMenu::Idiomas},
                           Panel{"BotonNivel", EstadoMenu::Edad}}) {
        SCOPED_TRACE(p.boton);
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        ASSERT_TRUE(f.h.Tap(p.boton));
        ASSERT_EQ(f.menu().estado, p.estado);
        f.h.PressBack();
        EXPECT_EQ(f.menu().estado, p.estado);
        EXPECT_FALSE(f.h.engine().application().quitRequested());
    }
}

TEST(MenuSalida, TwoQuickTapsOnAGameStartOneLoad) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    ASSERT_TRUE(f.h.Tap("BotonPlay"));
    f.Esperar();
    ASSERT_TRUE(f.h.Tap("BotonJuego0"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::Saliendo);
    EXPECT_FALSE(TouchCamera::Instance()->active) << "leaving the stages stops the drag";
    // Sent straight to the menu, as a button would. In the table "Minijuego3" leads to "Globos",
    // so an accepted second entry would show in Escena() below.
    EXPECT_FALSE(f.menu().EntradaMenu("Minijuego3", 0)) << "the second tap arrives while leaving";
    EXPECT_EQ(f.menu().Escena(), "Contar");
    EXPECT_EQ(f.gm().OrdenJuego, 0);
    EXPECT_TRUE(f.h.StepUntilScene("Contar", 1.6f));
}

// Two open game buttons tapped within the exit: the first decides the game, its order, theme and stage;
// the second waits for the next visit and leaves the music alone.
TEST(MenuSalida, TheFirstGameButtonTappedDecidesWhileTheMenuLeaves) {
    MenuFixture f;
    // Written before the menu loads, so the stage buttons are set up with this game already
    // played.
    ASSERT_TRUE(f.Arrancar(7, [] { tiko::DatosJuego::SetJugado(0); }));
    ASSERT_TRUE(f.h.Tap("BotonPlay"));
    f.Esperar();
    ASSERT_TRUE(f.h.Tap("BotonJuego0"));
    // Remembered after the first tap and compared later, so the test doesn't depend on which theme
    // was chosen.
    const int tematica = f.gm().Tematica();
    f.h.Step(3);
    // The result of Tap is deliberately not asserted: what counts is that the values set by the
    // first button stay as they were.
    f.h.Tap("BotonJuego1");
    EXPECT_EQ(f.menu().Escena(), "Contar");
    EXPECT_EQ(f.gm().OrdenJuego, 0);
    EXPECT_EQ(f.gm().Tematica(), tematica);
    EXPECT_EQ(f.gm().Escenario(), 0);
    EXPECT_TRUE(f.h.StepUntilScene("Contar", 1.6f));
}

TEST(MenuIdioma, ChoosingALanguageTranslatesTheMenuAtOnceAndClosesThePanel) {
    MenuFixture f({.language = "es"});
    ASSERT_TRUE(f.Arrancar(7));
    ASSERT_TRUE(f.h.Tap("BotonIdioma"));
    ASSERT_EQ(f.menu().estado, EstadoMenu::Idiomas);
    // Gives the panel time to open before one of its flags is tapped.
    f.h.StepSeconds(0.5f);
    ASSERT_TRUE(f.h.Tap("Bandera_fr"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::Principal);
    EXPECT_FALSE(f.h.engine().Find("BotonIdioma")->GetComponent<rt::Animator>()->GetBool("Mostrando"));
    EXPECT_EQ(tiko::DatosJuego::Idioma(), "fr");
    // Age 7 keeps its middle level, so the same label goes from "Intermedio" to its French text
    // without the menu being loaded again.
    EXPECT_EQ(f.Texto("IndicadorNivel"), "Intermédiaire");
    EXPECT_EQ(f.Texto("TituloIdiomas"), "Langue") << "the closing panel's own title";
    EXPECT_EQ(f.h.Get<rt::SpriteRenderer>("BotonIdioma")->sprite, f.h.engine().assets().GetSprite("flag_fr"));
    // A panel that was closed meanwhile shows the new language as it opens.
    f.h.StepSeconds(0.5f);
    ASSERT_TRUE(f.h.Tap("BotonConfig"));
    EXPECT_EQ(f.Texto("TextoCreditos"), "Crédits");
}

// The stored language decides the flag at start-up; a code without a flag, "xx" here, must leave
// the current picture in place instead of clearing it.
TEST(MenuIdioma, FlagOfTheStoredLanguageAndUnknownCodesKeepTheFlag) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7, [] { tiko::DatosJuego::SetIdioma("ko"); }));
    auto* flag = f.h.Get<rt::SpriteRenderer>("BotonIdioma");
    EXPECT_EQ(flag->sprite, f.h.engine().assets().GetSprite("flag_ko"));
    f.menu().cambiarBandera("xx");
    EXPECT_EQ(flag->sprite, f.h.engine().assets().GetSprite("flag_ko"));
}

TEST(MenuSonido, SoundSwitchFlipsTheStoredSettingPictureAndLabel) {
    MenuFixture f({.language = "es"});
    ASSERT_TRUE(f.Arrancar(7));
    ASSERT_TRUE(f.h.Tap("BotonConfig"));
    f.h.StepSeconds(0.5f);
    auto* dibujo = f.h.Get<rt::SpriteRenderer>("BotonAudio");
    auto* texto = f.h.Get<rt::TextMesh>("TextoAudio");
    // Both pointers are used below, so the test has to stop here if either object is missing.
    ASSERT_TRUE(dibujo && texto);
    EXPECT_EQ(dibujo->sprite, f.menu().AudioOn);
    EXPECT_EQ(texto->text(), "Audio\nactivado");
    ASSERT_TRUE(f.h.Tap("BotonAudio"));
    // The running sound manager and the stored setting are checked apart, since either could
    // change without the other.
    EXPECT_FALSE(tiko::MusicManager::Instance()->Sonido());
    EXPECT_FALSE(tiko::DatosJuego::Sonido());
    EXPECT_EQ(dibujo->sprite, f.menu().AudioOff);
    EXPECT_EQ(texto->text(), "Audio\ndesactivado");
    EXPECT_EQ(f.menu().estado, EstadoMenu::Configuracion);
    ASSERT_TRUE(f.h.Tap("CerrarConfig"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::Principal);

    // The next menu shows the stored setting.
    f.h.Load("Menu");
    f.h.Step();
    // Reached through the menu that has just opened; `dibujo` belongs to the one before the load
    // and must not be used any more.
    EXPECT_EQ(f.menu()._spriteAudio->sprite, f.menu().AudioOff);
}

}  // namespace

namespace {

// Without a touch screen the mouse does everything a finger does.
TEST(MenuRaton, TheFirstGameWithTheMouseAlone) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar());
    ASSERT_TRUE(f.h.Tap("BotonPlay", true));
    f.h.StepSeconds(0.5f);
    ASSERT_TRUE(f.h.Tap("Tecla7", true));
    ASSERT_TRUE(f.h.Tap("BotonPlayEdad", true));
    EXPECT_EQ(tiko::DatosJuego::Edad(), 7);
    f.h.StepSeconds(4.8f);
    ASSERT_EQ(f.menu().estado, EstadoMenu::Escenarios);
    // Both points are relative to the camera, so the drag starts in view wherever it stands.
    // Moving 11 units to the left brings the next stage, from 0 to 1.
    f.h.DragWorld({f.CamaraX() + 4.f, -3.f}, {f.CamaraX() - 7.f, -3.f}, 0.8f, true);
    f.Esperar();
    EXPECT_EQ(f.gm().Escenario(), 1);
    ASSERT_TRUE(f.h.Tap("FlechaIzquierda", true));
    f.Esperar();
    EXPECT_EQ(f.gm().Escenario(), 0);
    ASSERT_TRUE(f.h.Tap("BotonJuego0", true));
    EXPECT_TRUE(f.h.StepUntilScene("Contar", 1.6f));
}

// A touchpad tap or a quick click in a window: the button goes down and up within a few milliseconds,
// both before the next frame. Through SDL's own event queue and the backend, with frames as fast as
// they come and with frames paced as a player meets them.
TEST(MenuRaton, AQuickClickInAWindowPressesTheButtonUnderIt) {
    // Must come before the fixture, whose engine creates the window.
    rt::testing::UseOffscreenVideo();
    for (const bool pausado : {false, true}) {
        SCOPED_TRACE(pausado ? "paced frames" : "unpaced frames");
        MenuFixture f{{.window = true, .pacedFrames = pausado}};
        // Without a real window the pushed events would not test the path through SDL, so the test
        // stops here.
        ASSERT_TRUE(f.h.engine().platform().system->hasWindow());
        ASSERT_TRUE(f.Arrancar(7));
        // An ASSERT inside a lambda leaves the lambda and not the test, so the state and scene
        // checks after each call are still needed to stop or fail the run.
        auto clic = [&](const std::string& boton) {
            rt::Vec2 p;
            ASSERT_TRUE(f.h.ScreenCentre(boton, p)) << boton;
            // ScreenCentre measures y from the bottom and SDL from the top: with a height of 600,
            // a y of 150 becomes 450. Press and release are both queued before the single Step
            // that follows, so one frame receives the whole click.
            rt::testing::PushMouseClick(static_cast<int>(p.x), f.h.engine().screenHeight() - static_cast<int>(p.y));
            f.h.Step();
        };
        clic("BotonPlay");  // acts on the press
        f.Esperar();
        ASSERT_EQ(f.menu().estado, EstadoMenu::Escenarios);
        clic("BotonJuego0");  // waits for the release of a tap
        EXPECT_TRUE(f.h.StepUntilScene("Contar", 1.6f));
    }
}

}  // namespace
