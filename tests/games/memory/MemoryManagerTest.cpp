// The memory game's rounds: which game a visit plays, the operations and pairs it deals, the board,
// the child's taps (while cards fly or turn, the third tap, the half-second cover), the hint, the pause,
// the stars and the way back.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "MemoryFixture.h"
#include "core/DatosJuego.h"
#include "core/MusicManager.h"
#include "games/memory/JugadorAutomaticoMemory.h"
#include "games/memory/ParametrosMemory.h"
#include "games/memory/TutorialMemory.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "support/PanelStars.h"
#include "support/TouchAreas.h"

namespace {

using rt::Vec3;
using tiko::AjusteParametrosSO;
using tiko::CategoriaSO;
using tiko::JugadorAutomaticoMemory;
using tiko::MemoryManager;
using tiko::MemoryTile;
using tiko::TipoOperacion;
using tiko::TiposMemory;
using tiko::testing::Apertura;
using tiko::testing::MemoryFixture;
using Estado = MemoryTile::EstadoTile;

// Reads layer 0 of the Animator on the manager's own object, which is where the game's phases show
// as state names such as "ElegirNivel", "Juego" and "Ayuda". The component is used unchecked, so
// that object must carry one.
std::string EstadoJuego(const MemoryManager& m) {
    return m.gameObject().GetComponent<rt::Animator>()->currentState(0);
}

// A missing object gives "(none)", so the comparison fails with a readable value instead of a null
// dereference. An object that is found must have a TextMesh.
std::string Texto(MemoryFixture& f, const char* nombre) {
    rt::GameObject* o = f.h->Find(nombre);
    return o ? o->GetComponent<rt::TextMesh>()->text() : "(none)";
}

// Makes one variant per letter, named by that letter and without pictures. Cards pair by equal
// names, so "ABCABC" is six cards in three pairs and "ABCD" is four cards with no pair at all.
CategoriaSO Categoria(const std::string& nombres) {
    CategoriaSO c;
    for (char n : nombres) c.Variantes.push_back({std::string(1, n), nullptr, nullptr});
    return c;
}

// Both cards turned face-up by the manager, and judged.
void Destapar(MemoryFixture& f, MemoryTile* a, MemoryTile* b) {
    // The turn goes through the manager, not through the card's own Destapar, so that it counts as
    // a try and the pair gets judged. Both cards must be face down and landed, or the manager
    // ignores the call.
    f.m->DestaparTile(a->transform());
    f.m->DestaparTile(b->transform());
    // Waits for both turns, since a pair is judged only when neither card is still turning. A
    // failed ASSERT here leaves this helper only; the calling test runs on.
    ASSERT_TRUE(
        f.h->StepUntil([&] { return a->Estado() != Estado::Destapando && b->Estado() != Estado::Destapando; }, 1.f));
}

// The album decides first: its two rows give pairs whatever the stage and level. From the menu,
// level 0 plays pictures and the higher levels play operations whose kind depends on the stage. A
// level of -1 plays like level 0, and a stage of -1 like stage 3.
TEST(MemoryVariante, ChosenByWhereTheChildComesFromTheStageAndTheLevel) {
    struct Caso {
        bool album;
        int escenario, nivel;
        TiposMemory tipo;
        int tematica;             // 9: left as it was
        TipoOperacion operacion;  // for the operations
        const char* apertura;
    };
    const auto conteo = TipoOperacion::conteo;
    const Caso casos[] = {
        {true, 2, 0, TiposMemory::parejas, 9, conteo, "Inicio"},
        {true, 3, 2, TiposMemory::parejas, 9, conteo, "Inicio"},
        {false, 2, 0, TiposMemory::frutas, 0, conteo, "InicioEscenaSinSeleccion"},
        {false, 2, -1, TiposMemory::frutas, 0, conteo, "InicioEscenaSinSeleccion"},  // no age yet
        {false, 2, 1, TiposMemory::operaciones, 9, TipoOperacion::suma, "InicioEscenaSinSeleccion"},
        {false, 2, 2, TiposMemory::operaciones, 9, TipoOperacion::resta, "InicioEscenaSinSeleccion"},
        {false, 3, 0, TiposMemory::instrumentos, 1, conteo, "InicioEscenaSinSeleccion"},
        {false, -1, 0, TiposMemory::instrumentos, 1, conteo, "InicioEscenaSinSeleccion"},
        {false, 3, 1, TiposMemory::operaciones, 9, TipoOperacion::resta, "InicioEscenaSinSeleccion"},
        {false, 4, 2, TiposMemory::operaciones, 9, TipoOperacion::multiplicacion, "InicioEscenaSinSeleccion"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.escenario) + "/" + std::to_string(c.nivel) + (c.album ? " album" : ""));
        MemoryFixture f;
        // The hook runs after the fixture has set level and stage but before the Memory scene
        // loads, so the 9 is already there when the scene picks its game. A row that still expects
        // 9 proves that the theme was not written.
        f.Abrir({.nivel = c.nivel, .escenario = c.escenario, .album = c.album, .antes = [](tiko::GameManager& gm) {
                     gm.SetTematica(9);
                 }});
        EXPECT_EQ(f.m->tipoMemory, c.tipo);
        EXPECT_EQ(f.gm->Tematica(), c.tematica);
        // In the rows that deal pictures, the operation in the table is only filler and is not
        // compared.
        if (c.tipo == TiposMemory::operaciones) {
            EXPECT_EQ(f.m->parametrosActuales.tipoOperacion, c.operacion);
        }
        EXPECT_EQ(EstadoJuego(*f.m), c.apertura);
        // Tiko walks in for the album's selector only.
        EXPECT_EQ(f.h->Find("TikoInicio") != nullptr, c.album);
    }
}

// The first four texts are the operations and the next four their answers, so operation k belongs
// with card k + 4. Four equal or zero answers would make cards that match more than one partner,
// hence the set of four and the check against 0.
TEST(MemoryOperaciones, FourDifferentAnswersNoneZeroEachWrittenOnItsCard) {
    MemoryFixture f;
    f.Abrir({.nivel = 1});
    const auto a = tiko::ParametrosMemory::OperacionesA(), b = tiko::ParametrosMemory::OperacionesB();
    for (const AjusteParametrosSO& asset : {a[1], a[2], b[1], b[2]})
        for (int vez = 0; vez < 50; ++vez) {
            // Replacing the parameters and drawing again works on the open scene, with no reload.
            // The draw is random, so each of the four assets is drawn 50 times to give a rare
            // repeat the chance to show.
            f.m->parametrosActuales = asset;
            f.m->SortearOperaciones();
            std::set<int> distintos;
            for (int i = 0; i < MemoryManager::kOperaciones; ++i) {
                const auto k = static_cast<size_t>(i);
                const int r = f.m->resultados[k];
                distintos.insert(r);
                EXPECT_NE(r, 0);
                EXPECT_EQ(f.m->resultados[k + 4], r);
                EXPECT_EQ(f.m->textoTiles[k + 4], std::to_string(r));
                // The answer is worked out again from the written text by the automatic player's
                // reader, so the text and the stored number cannot drift apart: a card reading
                // "3x4" must have 12 stored.
                EXPECT_EQ(JugadorAutomaticoMemory::Calcular(f.m->textoTiles[k]), r) << f.m->textoTiles[k];
                EXPECT_EQ(f.m->textoTiles[k].find(' '), std::string::npos);
                EXPECT_EQ(f.m->textoTiles[k].find('='), std::string::npos);
            }
            EXPECT_EQ(distintos.size(), 4u);
        }
}

// Each of these ranges holds at most one usable answer, yet a board needs four. The draw therefore
// has to go beyond the range instead of trying again without end, and what it adds must still be
// different and not zero.
TEST(MemoryOperaciones, RangesWithTooFewAnswersStillGiveFourDifferentOnes) {
    MemoryFixture f;
    f.Abrir({.nivel = 1});
    // Fills every difficulty step with the same range, so the result does not depend on the step
    // the manager happens to be at.
    auto asset = [](TipoOperacion tipo, int min1, int max1, int min2, int max2) {
        AjusteParametrosSO p;
        p.tipoOperacion = tipo;
        p.operando1Min.fill(min1);
        p.operando1Max.fill(max1);
        p.operando2Min.fill(min2);
        p.operando2Max.fill(max2);
        return p;
    };
    // Only 1 + 1; only products of 0 (refused like a repeat); only 3 - 2; only 2 : 2.
    for (const AjusteParametrosSO& p :
         {asset(TipoOperacion::suma, 1, 1, 1, 1), asset(TipoOperacion::multiplicacion, 0, 0, 1, 3),
          asset(TipoOperacion::resta, 3, 3, 2, 2), asset(TipoOperacion::division, 2, 2, 1, 1)}) {
        f.m->parametrosActuales = p;
        f.m->SortearOperaciones();
        std::set<int> distintos(f.m->resultados.begin(), f.m->resultados.begin() + 4);
        EXPECT_EQ(distintos.size(), 4u);
        EXPECT_EQ(distintos.count(0), 0u);
        // Answers from outside the range must also agree with the operation written on their card,
        // or the child would be shown a pair that is wrong.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(JugadorAutomaticoMemory::Calcular(f.m->textoTiles[i]), f.m->resultados[i]) << f.m->textoTiles[i];
    }
}

// The second argument caps the pairs, here at four. "AABBCCDDEE" has five pairs and gives 8 cards;
// "AAABBCCDD" loses its third A; "AABBC" loses the single C and gives 4; "ABCD" gives none.
TEST(MemoryParejas, OnlyWholePairsAreDealtWhateverTheSetsSize) {
    MemoryFixture f;
    f.Abrir({});
    struct Caso {
        const char* nombres;
        size_t cartas;
    };
    for (const Caso& c : {Caso{"ABCDABCD", 8}, Caso{"AABBCCDDEE", 8}, Caso{"AABBCCDDE", 8}, Caso{"AAABBCCDD", 8},
                          Caso{"AABBC", 4}, Caso{"ABCD", 0}}) {
        SCOPED_TRACE(c.nombres);
        const CategoriaSO reparto = MemoryManager::ParejasCompletas(Categoria(c.nombres), 4);
        ASSERT_EQ(reparto.Variantes.size(), c.cartas);
        std::multiset<std::string> vistos;
        for (const auto& v : reparto.Variantes) vistos.insert(v.Nombre);
        // Exactly two of each name, because a name dealt four times would also pass the size check
        // while leaving cards with several partners.
        for (const auto& n : vistos) EXPECT_EQ(vistos.count(n), 2u) << n;
    }
}

TEST(MemoryParejas, ASmallSetLaysASmallerBoardAndNoPairsLeaves) {
    MemoryFixture f;
    f.Abrir({.nivel = 0, .escenario = 3});
    // Index 1 is the set played at stage 3, level 0. It has to be replaced before SaltarTutorial,
    // because that call deals the cards.
    f.m->parejaEjercicio[1] = Categoria("ABCABC");
    f.m->SaltarTutorial();
    EXPECT_EQ(f.m->Columnas(), 3);
    EXPECT_EQ(f.m->Filas(), 2);
    EXPECT_EQ(f.m->Tiles().size(), 6u);
    EXPECT_EQ(f.m->ParejasRestantes(), 3);

    MemoryFixture vacio;
    vacio.Abrir({.nivel = 0, .escenario = 3});
    vacio.m->parejaEjercicio[1] = Categoria("ABCD");
    // With no pair there is nothing to solve and the round could not end by play, so the scene
    // must go back to the menu by itself.
    vacio.m->SaltarTutorial();
    EXPECT_TRUE(vacio.m->Tiles().empty());
    EXPECT_TRUE(vacio.h->StepUntilScene("Menu", 2.f));
}

// The index is the position in the album's choice of counts, from 6 cards (3 by 2) to 24 (6 by 4),
// which is why every case opens from the album.
TEST(MemoryTablero, EveryCountIsACentredGridOfItsCards) {
    struct Caso {
        int indice, columnas, filas;
    };
    for (const Caso& c : {Caso{0, 3, 2}, Caso{1, 4, 2}, Caso{2, 4, 3}, Caso{3, 4, 4}, Caso{4, 5, 4}, Caso{5, 6, 4}}) {
        SCOPED_TRACE(c.indice);
        MemoryFixture f;
        f.Jugar({.album = true}, c.indice);
        const int n = c.columnas * c.filas;
        ASSERT_EQ(static_cast<int>(f.m->Tiles().size()), n);
        EXPECT_EQ(f.m->ParejasRestantes(), n / 2);
        // A card takes the smaller of what the height (6 units) and the width (10 units) allow.
        // For 4 by 2 that is min(3, 2.5) = 2.5, limited by the width; for 6 by 4 it is min(1.5,
        // 1.67) = 1.5, limited by the height.
        const float lado = std::min(6.f / static_cast<float>(c.filas), 10.f / static_cast<float>(c.columnas));
        Vec3 suma{};
        std::multiset<std::string> nombres;
        for (const MemoryTile* t : f.m->Tiles()) {
            // The resting places of a centred grid cancel out, so their sum must be zero on both
            // axes whatever the number of rows and columns.
            suma = suma + t->PosEstatica();
            nombres.insert(t->Nombre());
            EXPECT_FLOAT_EQ(t->transform().localScale().x, lado);
            EXPECT_EQ(t->transform().localPosition().x, t->PosEstatica().x);  // landed
        }
        EXPECT_NEAR(suma.x, 0, 1e-3f);
        EXPECT_NEAR(suma.y, 0, 1e-3f);
        // Row 0 at the bottom, a gap of 0.1 between cards.
        EXPECT_NEAR(f.m->Tiles()[1]->PosEstatica().x - f.m->Tiles()[0]->PosEstatica().x, lado + 0.1f, 1e-4f);
        // Cards are stored row by row from the bottom, so the first lies lower than the last, and
        // neighbours in the list are neighbours in a row.
        EXPECT_LT(f.m->Tiles()[0]->PosEstatica().y, f.m->Tiles().back()->PosEstatica().y);
        for (const auto& nombre : nombres) EXPECT_EQ(nombres.count(nombre), 2u);
    }
}

// Several paths lead to the deal: the skip button, the end of the tutorial and the end of the
// opening. Whichever comes first must deal, and the later ones must do nothing. SaltarTutorial
// also depends on the phase: in the album's opening it leads to the selector, and after the choice
// it deals.
TEST(MemoryReparto, PlayTheSkipButtonAndTheOpeningDealOnce) {
    MemoryFixture f;
    f.Abrir({.album = true});
    EXPECT_EQ(f.h->Find("SaltarTutorial") != nullptr, true);
    f.m->SaltarTutorial();  // the opening: straight to the selector
    f.h->Step();
    EXPECT_EQ(EstadoJuego(*f.m), "ElegirNivel");
    f.m->FinSeleccionPiezas(0);
    f.m->FinSeleccionPiezas(5);  // play pressed again while the panel leaves
    EXPECT_EQ(f.m->IndiceDimensiones(), 0);
    f.h->StepSeconds(1.f);
    f.m->SaltarTutorial();
    f.m->SaltarTutorial();
    f.h->StepSeconds(6.f);  // the tutorial's own hook would deal too
    // The cards are children of this object, so counting them shows a second deal: index 0 lays 3
    // by 2 = 6 cards, and dealing twice would leave 12.
    EXPECT_EQ(f.h->Find("MemoryPuzzle")->transform().childCount(), 6);

    MemoryFixture menu;
    menu.Abrir({.nivel = 2});
    menu.h->StepSeconds(6.f);  // the opening deals at its end
    menu.m->SaltarTutorial();
    EXPECT_EQ(menu.h->Find("MemoryPuzzle")->transform().childCount(), 8);
}

TEST(MemoryToques, TapsOnCardsFlyingInOrTurningDoNothing) {
    MemoryFixture f;
    f.Abrir({});
    f.m->SaltarTutorial();
    MemoryTile* volando = f.m->Tiles()[0];
    // Right after the skip the cards are still on their way, so the manager must refuse the card
    // and also leave its count of shown cards at 0. A card counted but not turned would spoil the
    // next try.
    f.m->DestaparTile(volando->transform());
    EXPECT_EQ(f.m->TilesDestapados(), 0);
    ASSERT_TRUE(f.Quietas());

    // Any two cards of different pairs, and a third that is neither of them. The first goes
    // through a real touch, which also proves the sound; the others call the manager directly so
    // that all of it happens before a turn can end.
    auto [a, b] = f.Pareja(false);
    MemoryTile* c = nullptr;
    for (MemoryTile* t : f.m->Tiles())
        if (t != a && t != b) c = t;
    f.Tocar(a);
    EXPECT_EQ(a->Estado(), Estado::Destapando);
    EXPECT_TRUE(f.Sono("Whoses"));
    f.m->DestaparTile(a->transform());  // the same card again counts once
    EXPECT_EQ(f.m->TilesDestapados(), 1);
    f.m->DestaparTile(b->transform());
    f.m->DestaparTile(c->transform());  // a third card while both still turn
    EXPECT_EQ(c->Estado(), Estado::Tapado);
    EXPECT_EQ(f.m->TilesDestapados(), 2);
}

// A wrong pair stays up for half a second. A tap in that time covers both at once: on a third card
// it also starts the next try with that card, while on one of the two shown cards it only covers
// them.
TEST(MemoryToques, AWrongPairTurnsBackHalfASecondLaterOrAtOnceOnTheNextTap) {
    struct Caso {
        const char* nombre;
        bool tercera;  // tap a third card while the pair waits
        bool otraVez;  // or tap one of the two shown cards
    };
    for (const Caso& c :
         {Caso{"waits", false, false}, Caso{"third card", true, false}, Caso{"shown card", false, true}}) {
        SCOPED_TRACE(c.nombre);
        MemoryFixture f;
        f.Jugar({});
        auto [a, b] = f.Pareja(false);
        Destapar(f, a, b);
        EXPECT_EQ(a->Estado(), Estado::Destapado);
        EXPECT_EQ(b->Estado(), Estado::Destapado);
        EXPECT_TRUE(f.Sono("Error"));
        MemoryTile* tercera = nullptr;
        for (MemoryTile* t : f.m->Tiles())
            if (t->Estado() == Estado::Tapado && t->Nombre() != a->Nombre()) tercera = t;
        if (!c.tercera && !c.otraVez) {
            // The two waits bracket the half second: still up after 0.4 s, turning down by 0.55 s.
            f.h->StepSeconds(0.4f);
            EXPECT_EQ(a->Estado(), Estado::Destapado);
            f.h->StepSeconds(0.15f);
            EXPECT_EQ(a->Estado(), Estado::Tapando);
            EXPECT_EQ(b->Estado(), Estado::Tapando);
            EXPECT_TRUE(f.Sono("CartaTapada"));
            continue;
        }
        // One call must do both things in the same frame: send the shown pair back and, if a third
        // card was tapped, turn that one up.
        f.m->DestaparTile((c.tercera ? tercera : a)->transform());
        EXPECT_EQ(a->Estado(), Estado::Tapando);
        EXPECT_EQ(b->Estado(), Estado::Tapando);
        EXPECT_EQ(tercera->Estado(), c.tercera ? Estado::Destapando : Estado::Tapado);
        // The cover that was pending is called off: the new try's card stays up.
        f.h->StepSeconds(0.8f);
        EXPECT_EQ(tercera->Estado(), c.tercera ? Estado::Destapado : Estado::Tapado);
        // After a third card the new try has its first card remembered. After a tap on a shown
        // card nothing is remembered, so the next card begins a fresh try.
        EXPECT_EQ(f.m->AnteriorDestapado(), c.tercera ? tercera : nullptr);
    }
}

TEST(MemoryToques, ARightPairStaysFaceUpWithItsTicks) {
    MemoryFixture f;
    f.Jugar({});
    auto [a, b] = f.Pareja(true);
    // With the mouse, as in a window.
    f.h->TapWorld(a->transform().position().xy(), true);
    f.h->TapWorld(b->transform().position().xy(), true);
    // Watching the second card is enough: it began to turn last, so it also lands last, and the
    // pair is judged at that moment.
    ASSERT_TRUE(f.h->StepUntil([&] { return b->Estado() != Estado::Destapando; }, 1.f));
    EXPECT_EQ(a->Estado(), Estado::Resuelto);
    EXPECT_EQ(b->Estado(), Estado::Resuelto);
    EXPECT_TRUE(f.Sono("Acierto"));
    EXPECT_EQ(f.m->ParejasRestantes(), 3);
    // The count goes back to 0 although both cards stay up, since solved cards no longer belong to
    // a try. Otherwise the next tap would be taken for a third card.
    EXPECT_EQ(f.m->TilesDestapados(), 0);
    f.h->StepSeconds(0.5f);
    EXPECT_EQ(a->_tickVerde->currentState(), "Visible");
    f.m->DestaparTile(a->transform());  // solved cards no longer turn
    EXPECT_EQ(f.m->TilesDestapados(), 0);
}

// The time is shared among the pairs, not the cards, and whole steps of three seconds each cost a
// star, down to a minimum of 1. For 25 s and 8 cards: 25 / 4 = 6.25 s a pair, two full steps, 10 -
// 2 = 8. For 9 s and 6 cards: 3 s a pair, one step, 9.
TEST(MemoryEstrellas, TenLessOneForEveryThreeSecondsAPairTakes) {
    struct Caso {
        float segundos;
        int cartas, estrellas;
    };
    for (const Caso& c : {Caso{0, 8, 10}, Caso{11.9f, 8, 10}, Caso{25, 8, 8}, Caso{120, 8, 1}, Caso{400, 8, 1},
                          Caso{8.9f, 6, 10}, Caso{9, 6, 9}, Caso{36, 24, 9}, Caso{30, 20, 9}})
        EXPECT_EQ(MemoryManager::Estrellas(c.segundos, c.cartas), c.estrellas) << c.segundos << " s, " << c.cartas;
}

TEST(MemoryFinal, TheLastPairWinsTheStarsAndLeadsBackWhereTheChildCameFrom) {
    struct Caso {
        int nivel;  // -1: no age entered yet (a game opened before the keypad)
        bool album;
        float segundos;
        const char *minutos, *segundosTexto;
        int estrellas;
        const char* panel;  // the victory panel's stars
        const char* vuelta;
    };
    for (const Caso& c :
         {Caso{1, false, 9.3f, "0", "09", 10, "***", "Menu"}, Caso{1, true, 25.2f, "0", "25", 8, "***", "Coleccion"},
          Caso{-1, false, 120.1f, "2", "00", 1, "*--", "Menu"}}) {
        SCOPED_TRACE(c.vuelta);
        MemoryFixture f;
        // This runs after the fixture's own settings, so the order of 11 is set only for games
        // from the menu; an album game keeps the -1 that the fixture gave it. The five stars
        // beforehand show that the prize is added to them and does not replace them.
        f.Jugar({.nivel = c.nivel, .escenario = 3, .album = c.album, .antes = [&](tiko::GameManager& gm) {
                     if (!c.album) gm.OrdenJuego = 11;
                     gm.SetEstrellas(5);
                 }});
        // Solves all pairs but one straight away and holds the last back, so that the test decides
        // how long the game lasts. Solved cards are not face down, so Pareja does not offer them
        // again.
        while (f.m->ParejasRestantes() > 1) {
            auto [a, b] = f.Pareja(true);
            Destapar(f, a, b);
        }
        auto [a, b] = f.Pareja(true);
        // The last turn still adds a little under half a second after this wait. The fractions in
        // the table leave room for it: 9.3 s ends before 10 and still shows "09", and 25.2 s stays
        // within the same star step.
        ASSERT_TRUE(f.h->StepUntil([&] { return f.h->engine().time().time() - f.m->TiempoInicial() >= c.segundos; },
                                   c.segundos + 1));
        Destapar(f, a, b);
        EXPECT_FALSE(f.m->Jugando());
        EXPECT_EQ(tiko::MusicManager::Instance()->Current(), tiko::MusicManager::Instance()->Victory);
        f.h->Step();
        EXPECT_EQ(Texto(f, "Minutos"), c.minutos);
        EXPECT_EQ(Texto(f, "Segundos"), c.segundosTexto);
        EXPECT_EQ(Texto(f, "NumeroEstrellas"), std::to_string(c.estrellas));
        EXPECT_EQ(rt::testing::PanelStars(f.h->engine()), c.panel);
        EXPECT_EQ(f.Entero("Estrellas"), 5 + c.estrellas);
        EXPECT_EQ(f.gm->OrigenDeEstrellas, 0);
        // A picture game has been won at this level (the easiest before an age is entered: never a key of
        // level -1); a game from the album never counts as played.
        EXPECT_EQ(tiko::DatosJuego::GetDificultad("memory", 0, std::max(c.nivel, 0), 0), 1);
        // Entero gives -99 for a key that was never stored, so this proves that no key was written
        // for level -1.
        EXPECT_EQ(f.Entero("Diff_memory0-1"), -99);
        EXPECT_EQ(f.Entero("Jugado_11"), c.album ? -99 : 1);
        EXPECT_EQ(f.m->Escena(), c.vuelta);
        f.h->StepSeconds(2.f);
        ASSERT_TRUE(f.h->Tap("BotonVictoria"));
        EXPECT_TRUE(f.h->StepUntilScene(c.vuelta, 2.f));
    }
}

// Taps are shut out during the pause and for half a second after it, so that the touch which
// closes the pause window does not also turn the card beneath it.
TEST(MemoryPausa, APauseStopsTheMusicAndTheTapsUntilHalfASecondAfterItEnds) {
    MemoryFixture f;
    f.Jugar({.nivel = 0, .escenario = 2});
    // A game from the menu is entered, and plays the game's music, as one from the album does.
    const auto& eventos = f.h->engine().analytics().events();
    ASSERT_FALSE(eventos.empty());
    EXPECT_EQ(eventos.front().name, "MemoryD0N0");
    EXPECT_EQ(std::get<std::string>(eventos.front().params.at("resultado")), "Entra");
    tiko::MusicManager* mm = tiko::MusicManager::Instance();
    ASSERT_EQ(mm->Current(), mm->PuzzleMusic);

    MemoryTile* t = f.m->Tiles()[0];
    f.m->SetPausa(true);
    // Longer than the half second, to show that the block lasts as long as the pause does and does
    // not simply run out.
    f.h->StepSeconds(0.6f);
    EXPECT_EQ(f.h->engine().time().timeScale(), 0.f);
    EXPECT_TRUE(mm->PuzzleMusic->isPaused());
    f.Tocar(t);
    EXPECT_EQ(t->Estado(), Estado::Tapado);
    f.m->SetPausa(false);
    EXPECT_FALSE(mm->PuzzleMusic->isPaused());
    f.Tocar(t);  // the tap that closed the window
    EXPECT_EQ(t->Estado(), Estado::Tapado);
    f.h->StepSeconds(0.5f);
    f.Tocar(t);
    EXPECT_EQ(t->Estado(), Estado::Destapando);
}

// The ten seconds count from the last useful tap, not from the start of the game: at 5 + 9 = 14 s
// there is no hint yet, because only 9 s have passed since the tap. Another 1.5 s makes 10.5, and
// it appears.
TEST(MemoryAyuda, TheTutorialComesBackAfterTenIdleSecondsAndATapPutsItAway) {
    MemoryFixture f;
    f.Jugar({.nivel = 1, .escenario = 2});
    auto [a, b] = f.Pareja(false);
    f.h->StepSeconds(5.f);
    f.Tocar(a);  // something useful: the wait starts again
    f.h->StepSeconds(9.f);
    EXPECT_EQ(EstadoJuego(*f.m), "Juego");
    f.h->StepSeconds(1.5f);
    ASSERT_EQ(EstadoJuego(*f.m), "Ayuda");
    EXPECT_TRUE(f.m->transform().Find("Demostracion/Velo")->gameObject().activeInHierarchy());
    // The tap that puts the hint away is used up by doing so: the card under it stays face down.
    f.Tocar(b);
    f.h->Step();
    EXPECT_EQ(EstadoJuego(*f.m), "Juego");
    EXPECT_EQ(b->Estado(), Estado::Tapado);
    f.h->StepSeconds(9.f);  // and it waits its ten seconds again
    EXPECT_EQ(EstadoJuego(*f.m), "Juego");
}

// The shapes run from 4:3 to 21:9, and each meets the screens with the most to fit in, among them
// the largest board and the hint lying over the cards. Every combination opens its own scene, so
// nothing carries over between them.
TEST(MemoryPantalla, OnEveryScreenShapeEachControlIsWholeAndNoTwoOverlap) {
    struct Forma {
        int ancho, alto;
    };
    struct Momento {
        const char* nombre;
        bool album;
        int indice;          // -1: the tutorial, -2: the selector, else the board of that count
        bool ayuda = false;  // and the hint come back over it after ten idle seconds
    };
    for (const Forma& forma :
         {Forma{1024, 768}, Forma{1080, 720}, Forma{1280, 800}, Forma{1280, 720}, Forma{1560, 720}, Forma{1680, 720}})
        for (const Momento& mo :
             {Momento{"selector", true, -2}, Momento{"tutorial", false, -1}, Momento{"8 cards", false, 1},
              Momento{"24 cards", true, 5}, Momento{"the hint over 8 cards", false, 1, true}}) {
            SCOPED_TRACE(std::to_string(forma.ancho) + "x" + std::to_string(forma.alto) + " " + mo.nombre);
            MemoryFixture f;
            f.Abrir({.album = mo.album, .ancho = forma.ancho, .alto = forma.alto});
            if (mo.indice == -2) {
                f.m->SaltarTutorial();
                f.h->StepSeconds(1.f);
            } else if (mo.indice == -1) {
                // Nothing is skipped here, so after one second the opening from the menu is still
                // running, with its own controls on the screen.
                f.h->StepSeconds(1.f);
            } else {
                if (mo.album) f.m->FinSeleccionPiezas(mo.indice);
                f.m->SaltarTutorial();
                ASSERT_TRUE(f.Quietas());
                if (mo.ayuda) {
                    f.h->StepSeconds(10.5f);
                    ASSERT_EQ(EstadoJuego(*f.m), "Ayuda");
                }
            }
            // Without a minimum, a screen with no controls would have no faults and pass. A board
            // must offer its 8 cards and at least one more control, the other screens at least
            // two.
            ASSERT_GE(rt::testing::TouchAreas(f.h->engine()).size(), mo.indice >= 0 ? 9u : 2u);
            // Each fault is added as a failure of its own and does not stop the test, so one run
            // lists all of them for every shape.
            for (const std::string& fallo : rt::testing::TouchAreaFaults(f.h->engine())) ADD_FAILURE() << fallo;
        }
}

TEST(MemoryJugador, ReadsCardsAsAChildWould) {
    struct Caso {
        const char* texto;
        int valor;
    };
    // The signs are those written on the cards: "x" multiplies and ":" divides. More than one sign
    // is allowed, as in "2+4-3" = 3.
    for (const Caso& c : {Caso{"7", 7}, Caso{"12", 12}, Caso{"3+4", 7}, Caso{"12-5", 7}, Caso{"3x4", 12},
                          Caso{"12:3", 4}, Caso{"2+4-3", 3}, Caso{"", 0}})
        EXPECT_EQ(JugadorAutomaticoMemory::Calcular(c.texto), c.valor) << c.texto;
}

TEST(MemoryJugador, WinsEveryGameThroughTouchesAlone) {
    struct Caso {
        bool album;
        int escenario, nivel;
    };
    for (const Caso& c : {Caso{false, 2, 0}, Caso{false, 2, 1}, Caso{false, 2, 2}, Caso{false, 3, 0}, Caso{false, 3, 1},
                          Caso{false, 3, 2}, Caso{true, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.escenario) + "/" + std::to_string(c.nivel) + (c.album ? " album" : ""));
        MemoryFixture f;
        f.Abrir({.nivel = c.nivel, .escenario = c.escenario, .album = c.album, .autoplay = true});
        // Both conditions are needed: a game that has not dealt yet is not being played either, so
        // the second alone could be true before it begins. The time limit also catches a player
        // that gets stuck.
        ASSERT_TRUE(f.h->StepUntil([&] { return f.m->Repartido() && !f.m->Jugando(); }, 90.f));
        // Tells a win from a game that ended in some other way, since only solved pairs bring this
        // count to 0.
        EXPECT_EQ(f.m->ParejasRestantes(), 0);
    }
}

}  // namespace
