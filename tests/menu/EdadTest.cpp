// The age keypad: what a run of keys leaves on the display and the play key, the keys it refuses, and
// what closing it stores (age, level, analytics, the counting hint) before the stages open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/DatosJuego.h"
#include "platform/Analytics.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace {

using tiko::DatosJuego;
using tiko::EstadoMenu;
using tiko::testing::MenuFixture;

// Drives the age keypad in a running menu, partly by taps on its buttons and partly by key names
// passed straight to MaquinaEstados, then reads the result from the display, the stored data and
// the analytics events. This helper looks its objects up by name on each call, so it can be made
// at any point while the fixture it refers to is alive. The tests go from one full visit, through
// tables of typed keys and of closing keys, to the objects that show for one level. Closing has
// two stages: values are stored at once, while the change to the stages takes about three seconds.
struct Teclado {
    MenuFixture& f;
    rt::TextMesh* numero() { return f.h.Get<rt::TextMesh>("TextoNumeroAnos"); }
    bool playVisible() {
        auto* c = f.h.Get<rt::CircleCollider2D>("BotonPlayEdad");
        auto* s = f.h.Get<rt::SpriteRenderer>("BotonPlayEdadSprite");
        EXPECT_EQ(c->enabled(), s->enabled()) << "the play key is usable exactly when it shows";
        return c->enabled();
    }
    bool cursor() { return f.h.Get<rt::SpriteRenderer>("IndicadorParpadeante")->enabled(); }
    std::vector<bool> marcas() {
        // The order is that of the levels 0, 1 and 2, and the closing test uses the level as an
        // index into the same order.
        tiko::MenuManager& m = f.menu();
        return {m.SeleccionadoBasico->activeSelf(), m.SeleccionadoIntermedio->activeSelf(),
                m.SeleccionadoDificil->activeSelf()};
    }
};

// Counts the events of one name and leaves the age of the last match in edad, which stays
// untouched when nothing matches. The events counted must carry an integer "edad" parameter, since
// at and get throw otherwise.
int Eventos(MenuFixture& f, const std::string& nombre, int& edad) {
    int n = 0;
    for (const auto& ev : f.h.engine().analytics().events())
        if (ev.name == nombre) {
            ++n;
            edad = std::get<int>(ev.params.at("edad"));
        }
    return n;
}

TEST(Edad, FirstAgeOpensFromPlayAndTheStagesFollow) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar());
    // Set beforehand so that the later check can see the first age clear it.
    DatosJuego::SetComprobarConteoExplicado(true);
    ASSERT_TRUE(f.h.Tap("BotonPlay"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::Edad) << "no age yet: the keypad instead of the stages";
    f.h.StepSeconds(0.5f);
    Teclado t{f};
    EXPECT_EQ(t.numero()->text(), "");
    EXPECT_FALSE(t.numero()->enabled());
    EXPECT_TRUE(t.cursor());
    EXPECT_FALSE(t.playVisible());
    EXPECT_FALSE(f.h.Get<rt::SpriteRenderer>("BotonAtrasEdad")->enabled()) << "no way back on the first visit";

    ASSERT_TRUE(f.h.Tap("Tecla7"));
    EXPECT_EQ(t.numero()->text(), "7");
    EXPECT_TRUE(t.numero()->enabled());
    EXPECT_FALSE(t.cursor());
    EXPECT_TRUE(t.playVisible());

    ASSERT_TRUE(f.h.Tap("BotonPlayEdad"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::SaliendoEdad);
    EXPECT_EQ(DatosJuego::Edad(), 7);
    EXPECT_EQ(DatosJuego::Nivel(), 1);
    EXPECT_FALSE(DatosJuego::ComprobarConteoExplicado());
    int edad = 0;
    EXPECT_EQ(Eventos(f, "EdadIntroducida", edad), 1);
    EXPECT_EQ(edad, 7);
    EXPECT_EQ((t.marcas()), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(f.menu().BotonNivel->activeSelf());
    EXPECT_EQ(f.Texto("IndicadorNivel"), "Intermedio");

    // The closing must refuse input, or a late tap could start a second transition before the
    // stages open.
    EXPECT_FALSE(f.menu().MaquinaEstados("Play")) << "taps while closing do nothing";
    // 2.9 s is still closing and 2.9 + 0.2 = 3.1 s is not, which brackets the length of the
    // closing between the two.
    f.h.StepSeconds(2.9f);
    EXPECT_EQ(f.menu().estado, EstadoMenu::SaliendoEdad);
    f.h.StepSeconds(0.2f);
    EXPECT_EQ(f.menu().estado, EstadoMenu::Escenarios);
    EXPECT_EQ(f.gm().Escenario(), 0);
    f.Esperar();
    EXPECT_FLOAT_EQ(f.CamaraX(), f.menu().posicionesCamara[0]);
}

// Keys typed after opening, and what the display and the play key show then.
TEST(Edad, KeySequencesOnTheDisplay) {
    struct Caso {
        const char* nombre;
        int guardada;                     // stored age (0: none)
        std::vector<const char*> teclas;  // entries after opening
        // Runs parallel to teclas and is read with the same index, so both lists need the same
        // length.
        std::vector<bool> aceptadas;      // what each entry reported
        const char* pantalla;
        bool play;
        bool digitos;  // the digits show (and the cursor does not)
    };
    // With 5 stored, Edad7 appends and gives "57", a full display. From an empty display, 1 and 2
    // give "12" and the 3 is refused without changing it. A leading 0 is reported as accepted
    // although the display stays empty.
    const Caso casos[] = {
        {"nothing typed yet", 0, {}, {}, "", false, false},
        {"the stored age shows, the play key waits for a digit", 5, {}, {}, "5", false, true},
        {"a 0 first is not an age", 0, {"Edad0"}, {true}, "", false, false},
        {"0 after a digit is kept", 0, {"Edad1", "Edad0"}, {true, true}, "10", true, true},
        {"a third digit is refused", 0, {"Edad1", "Edad2", "Edad3"}, {true, true, false}, "12", true, true},
        {"the stored age takes one more digit", 5, {"Edad7"}, {true}, "57", true, true},
        {"clear empties and hides the play key", 5, {"EdadBorrar"}, {true}, "", false, false},
        {"after clear the digits start again", 5, {"EdadBorrar", "Edad8"}, {true, true}, "8", true, true},
        {"a key without a digit is refused", 0, {"Edad", "EdadX", "Edad12"}, {false, false, false}, "", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(c.guardada));
        // Without a stored age, Play leads to the keypad; with one, the keypad has to be asked for
        // through cambiarNivel.
        ASSERT_TRUE(f.menu().MaquinaEstados(c.guardada ? "cambiarNivel" : "Play"));
        ASSERT_EQ(f.menu().estado, EstadoMenu::Edad);
        f.h.StepSeconds(0.5f);  // the keypad opens
        // Names go directly to the state machine, so a row can also send malformed ones such as
        // EdadX and check the returned answer.
        for (size_t i = 0; i < c.teclas.size(); ++i)
            EXPECT_EQ(f.menu().MaquinaEstados(c.teclas[i]), c.aceptadas[i]) << c.teclas[i];
        Teclado t{f};
        EXPECT_EQ(t.numero()->text(), c.pantalla);
        EXPECT_EQ(t.playVisible(), c.play);
        EXPECT_EQ(t.numero()->enabled(), c.digitos);
        EXPECT_EQ(t.cursor(), !c.digitos);
        EXPECT_EQ(t.marcas(), (std::vector<bool>{false, false, false})) << "the level is marked as the keypad closes";
        EXPECT_EQ(f.menu().estado, EstadoMenu::Edad);
    }
}

// Closing the keypad: which age and level are kept, and what is told to the analytics.
TEST(Edad, ClosingKeepsTheAgeTheLevelAndTellsOfAChange) {
    struct Caso {
        const char* nombre;
        int guardada;
        std::vector<const char*> teclas;  // the last one closes
        int edad, nivel;
        const char* pantalla;  // what the display holds afterwards
        const char* evento;    // "" for none
        bool explicadoBorrado;
    };
    // The expected levels follow the age on the display: 5 gives 0, 6 gives 1, and 8 or 57 gives
    // 2. Going back splits the two results: with 5 stored and 9 typed, the age stays 5 but the
    // level becomes 2. An empty display counts as 1, hence level 0 beside a stored 9.
    const Caso casos[] = {
        {"a new age", 5, {"EdadBorrar", "Edad8", "PlayEdad"}, 8, 2, "8", "EdadCambiada", true},
        {"two digits", 5, {"Edad7", "PlayEdad"}, 57, 2, "57", "EdadCambiada", true},
        {"the same age again", 5, {"EdadBorrar", "Edad5", "PlayEdad"}, 5, 0, "5", "", false},
        {"the stored age as shown", 6, {"PlayEdad"}, 6, 1, "6", "", false},
        {"back keeps the age, the typed one sets the level",
         5,
         {"EdadBorrar", "Edad9", "AtrasEdad"},
         5,
         2,
         "5",
         "",
         false},
        {"back from an empty display counts as 1", 9, {"EdadBorrar", "AtrasEdad"}, 9, 0, "9", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(c.guardada));
        // Starts out true in each row, so a false afterwards can only come from the closing; rows
        // that keep the age expect it to survive.
        DatosJuego::SetComprobarConteoExplicado(true);
        ASSERT_TRUE(f.h.Tap("BotonNivel"));
        f.h.StepSeconds(0.5f);
        EXPECT_TRUE(f.h.Get<rt::SpriteRenderer>("BotonAtrasEdad")->enabled())
            << "the level button's visit has a way back";
        EXPECT_EQ(f.Texto("TextoNumeroAnos"), std::to_string(c.guardada)) << "the keypad opens on the stored age";
        // The last key closes the keypad, and the checks below run without a step in between: age,
        // level and marks must be set within that call.
        for (const char* tecla : c.teclas) EXPECT_TRUE(f.menu().MaquinaEstados(tecla)) << tecla;
        EXPECT_EQ(f.menu().estado, EstadoMenu::SaliendoEdad);
        EXPECT_EQ(DatosJuego::Edad(), c.edad);
        EXPECT_EQ(DatosJuego::Nivel(), c.nivel);
        EXPECT_EQ(f.gm().Nivel(), c.nivel);
        std::vector<bool> marcas(3, false);
        marcas[static_cast<size_t>(c.nivel)] = true;
        EXPECT_EQ(Teclado{f}.marcas(), marcas);
        // After going back the display must hold the stored age again, not the digits typed: 9 was
        // entered, 5 is shown.
        EXPECT_EQ(Teclado{f}.numero()->text(), c.pantalla);
        EXPECT_FALSE(Teclado{f}.playVisible()) << "the closed keypad's play key stays off";
        int edad = 0;
        // Adding both names catches an event sent under the wrong one as well as a duplicate, and
        // a row without a change expects neither.
        EXPECT_EQ(Eventos(f, "EdadCambiada", edad) + Eventos(f, "EdadIntroducida", edad), *c.evento ? 1 : 0);
        if (*c.evento) {
            // Asked again by name, because the sum does not tell which event was sent; this call
            // also leaves that event's age in edad for the next check.
            EXPECT_EQ(Eventos(f, c.evento, edad), 1);
            EXPECT_EQ(edad, c.edad);
        }
        EXPECT_EQ(DatosJuego::ComprobarConteoExplicado(), !c.explicadoBorrado);
        f.h.StepSeconds(3.1f);
        EXPECT_EQ(f.menu().estado, EstadoMenu::Escenarios) << "whichever key closes, the stages open";
    }
}

TEST(Edad, LevelTaggedObjectsShowForTheirLevelOnly) {
    const char* pips[] = {"EstrellasNivel0", "EstrellasNivel1", "EstrellasNivel2"};
    for (int nivel = 0; nivel < 3; ++nivel) {
        SCOPED_TRACE(nivel);
        MenuFixture f;
        // Ages 4, 7 and 8 start the menu on levels 0, 1 and 2.
        ASSERT_TRUE(f.Arrancar(nivel == 0 ? 4 : nivel == 1 ? 7 : 8));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.h.Get<rt::TextMesh>(pips[i])->enabled(), i == nivel) << pips[i];
        // A new level on closing switches them at once.
        f.menu().MaquinaEstados("cambiarNivel");
        // Without clearing, the digit would join the stored age: 8 followed by 3 would read 83
        // instead of 3, and the level would not drop to 0.
        f.menu().MaquinaEstados("EdadBorrar");
        f.menu().MaquinaEstados(nivel == 2 ? "Edad3" : "Edad9");
        f.menu().MaquinaEstados("PlayEdad");
        // The new level always differs from the starting one: 2 goes to 0 through age 3, while 0
        // and 1 go to 2 through age 9. No step follows the closing, so the switch has to happen in
        // the same call.
        const int nuevo = nivel == 2 ? 0 : 2;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.h.Get<rt::TextMesh>(pips[i])->enabled(), i == nuevo) << pips[i];
    }
}

}  // namespace
