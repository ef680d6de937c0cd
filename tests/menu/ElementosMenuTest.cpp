// The living menu's parts: the hidden tap rhythm, the critters and clouds that come round again, and
// the sounds of Tiko and the props, heard only from the stage on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/BotonAnimacion.h"
#include "menu/MovimientoElementosMenu.h"
#include "menu/RitmoOculto.h"
#include "menu/SonidoElementoMenu.h"
#include "menu/TikoAnimations.h"
#include "menu/mov_nubes.h"
#include "platform/Application.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/Transform.h"
#include "rewards/ContadorEstrellas.h"
#include "scenes/SceneKit.h"
#include "support/TouchAreas.h"

namespace {

using tiko::RitmoOculto;
using R = RitmoOculto::Resultado;

// ---------------------------------------------------------------- the hidden tap rhythm

// Taps whose gaps follow the groups: `grupos` groups of the sequence, each after a pause of `pausa`
// (the first after a longer one), taps within a group `hueco` apart. Returns what each group's last tap
// gave.
std::vector<R> Tocar(RitmoOculto& r, float& t, int grupos, float hueco = 0.2f, float pausa = 1.f) {
    std::vector<R> out;
    for (int g = 0; g < grupos; ++g) {
        t += g == 0 ? 6.f : pausa;
        R ultimo = R::Nada;
        for (int i = 0; i < RitmoOculto::kGrupos[static_cast<size_t>(g)]; ++i) {
            if (i > 0) t += hueco;
            ultimo = r.Toque(t);
        }
        out.push_back(ultimo);
    }
    return out;
}

TEST(RitmoOculto, TheGroupsInOrderGiveStarsAfterTheFourthAndCloseAfterTheFifth) {
    static_assert(RitmoOculto::kGrupos[0] == 1, "the first group is a single tap");
    for (size_t i = 1; i < RitmoOculto::kGrupos.size(); ++i)
        EXPECT_GT(RitmoOculto::kGrupos[i], RitmoOculto::kGrupos[i - 1]) << "each group is longer than the last";

    RitmoOculto r;
    float t = 0;
    EXPECT_EQ(Tocar(r, t, 5), (std::vector<R>{R::Nada, R::Nada, R::Nada, R::Estrellas, R::Cerrar}));
    EXPECT_EQ(r.a, RitmoOculto::kGrupos[0]);  // and it starts over
}

TEST(RitmoOculto, ATapThatDoesNotFitStartsTheSequenceAgain) {
    struct Caso {
        const char* que;
        float hueco, pausa;
    };
    const Caso casos[] = {
        {"taps of a group too slow", 0.45f, 1.f},
        {"a pause too short between groups", 0.2f, 0.3f},
        {"a pause long enough to begin anew", 0.2f, 5.5f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        RitmoOculto r;
        float t = 0;
        const std::vector<R> grupos = Tocar(r, t, 4, c.hueco, c.pausa);
        EXPECT_EQ(grupos.back(), R::Nada);
    }

    // A gap of exactly 0.4 s fits neither rule: within a group (it is not shorter) nor before the first
    // tap of one (it is not longer). The sequence then waits for its first group.
    RitmoOculto dentro;
    dentro.a = 3, dentro.b = 1, dentro.c = 0.4f;
    dentro.Toque(0.8f);  // 0.8f - 0.4f is exactly 0.4f
    EXPECT_FLOAT_EQ(dentro.d, 0.4f);
    EXPECT_EQ(dentro.a, 1);
    EXPECT_EQ(dentro.b, 0);
    RitmoOculto antes;
    antes.a = 3;
    antes.Toque(0.4f);  // the first tap of the group, 0.4 s after the last
    EXPECT_EQ(antes.a, 1);
    EXPECT_EQ(antes.b, 0);
    RitmoOculto justo;
    justo.a = 3, justo.b = 1, justo.c = 0.4f;
    justo.Toque(0.79f);
    EXPECT_EQ(justo.b, 2);  // just under the gap goes on with the group
}

// In the menu: the fourth group adds the stars through the guarded store and the running game, so they
// show in the frame at once and are still there when the store is read again; the fifth closes the game.
TEST(RitmoOculto, OnAnAnimatedElementOfTheMenuItAddsStarsThatStayAndThenClosesTheGame) {
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7, [] { tiko::DatosJuego::SetEstrellas(12); }));
    f.gm().EstrellasEntregadas = 12;
    tiko::BotonAnimacion* elemento = nullptr;
    for (auto* b : f.h.engine().FindObjectsOfType<tiko::BotonAnimacion>()) elemento = b;
    ASSERT_NE(elemento, nullptr) << "the menu has animated elements";
    tiko::ContadorEstrellas* contador = tiko::ContadorEstrellas::Instance();
    for (int g = 0; g < 5; ++g) {
        f.h.StepSeconds(g == 0 ? 5.5f : 1.f);
        for (int i = 0; i < RitmoOculto::kGrupos[static_cast<size_t>(g)]; ++i) {
            if (i > 0) f.h.StepSeconds(0.2f);
            elemento->ProcesarPulsacion();
        }
        if (g == 3) {
            EXPECT_EQ(f.gm().Estrellas(), 1012);
            EXPECT_EQ(tiko::DatosJuego::Estrellas(), 1012);  // its check entry holds
            if (contador) {
                EXPECT_EQ(contador->EstrellasMostradas(), 1012);
            }
            EXPECT_FALSE(f.h.engine().application().quitRequested());
        }
    }
    EXPECT_TRUE(f.h.engine().application().quitRequested());
}

// ---------------------------------------------------------------- critters and clouds

TEST(ElementosMenu, CrittersAndCloudsComeRoundAgainAtTheirEdge) {
    tiko::testing::GameHarness h;
    tiko::MovimientoElementosMenu* bicho = nullptr;
    rt::Rigidbody2D* cuerpo = nullptr;
    rt::GameObject* nube = nullptr;
    h.Build([&](rt::Engine& e) {
        rt::GameObject& pantalla = tiko::kit::Empty(e, {.name = "Pantalla", .position = {-30, 0, 0}});
        rt::GameObject& o =
            tiko::kit::Empty(e, {.name = "Mariquita", .position = {-8, -3, 0}, .rotation = 20, .parent = &pantalla});
        cuerpo = &o.AddComponent<rt::Rigidbody2D>();
        bicho = &o.AddComponent<tiko::MovimientoElementosMenu>();
        bicho->_movimiento = true;
        nube = &tiko::kit::Empty(e, {.name = "Nube", .position = {-17.999f, 2, 4}, .parent = &pantalla});
        nube->AddComponent<tiko::mov_nubes>();
    });
    h.Step();
    // The cloud, 0.1 units a second, comes round from -18 to 15 on its own screen, its height kept.
    EXPECT_FLOAT_EQ(nube->transform().localPosition().x, 15);
    EXPECT_FLOAT_EQ(nube->transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(nube->transform().localPosition().z, 4);
    h.StepSeconds(2);
    EXPECT_NEAR(nube->transform().localPosition().x, 14.8f, 0.01f);

    EXPECT_EQ(cuerpo->bodyType, rt::Rigidbody2D::BodyType::Dynamic);
    // Walking left at 1.55 units a second until it passes -12 on its screen, then back at 12.5, upright.
    ASSERT_TRUE(h.StepUntil([&] { return bicho->transform().localPosition().x > 0; }, 2));
    EXPECT_FLOAT_EQ(bicho->transform().localPosition().x, 12.5f);
    EXPECT_FLOAT_EQ(bicho->transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(bicho->transform().localEulerAngles().z, 0);
    h.StepSeconds(1);
    EXPECT_NEAR(bicho->transform().localPosition().x, 12.5f - 1.55f, 0.05f);

    bicho->Moverse(false);
    EXPECT_EQ(cuerpo->bodyType, rt::Rigidbody2D::BodyType::Static);
    const float parado = bicho->transform().position().x;
    h.StepSeconds(1);
    EXPECT_EQ(bicho->transform().position().x, parado);
}

// The menu lets its critters cross the main screen only: placed on a stage, they stand; back on the main
// screen, they go on.
TEST(ElementosMenu, TheCrittersMoveOnlyWhileTheMainScreenIsShown) {
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    const std::vector<tiko::MovimientoElementosMenu*> bichos =
        f.h.engine().FindObjectsOfType<tiko::MovimientoElementosMenu>();
    ASSERT_FALSE(bichos.empty());
    auto recorrido = [&] {
        std::vector<float> antes;
        for (auto* b : bichos) antes.push_back(b->transform().position().x);
        f.h.StepSeconds(0.5f);
        float menor = 1e9f;
        for (size_t i = 0; i < bichos.size(); ++i)
            menor = std::min(menor, std::abs(bichos[i]->transform().position().x - antes[i]));
        return menor;
    };
    EXPECT_GT(recorrido(), 0.1f);
    for (const int escenario : {2, -1}) {
        f.gm().SetEscenario(escenario);
        f.menu().ColocarCamara();
        if (escenario >= 0)
            EXPECT_FLOAT_EQ(recorrido(), 0) << "still on the stages";
        else
            EXPECT_GT(recorrido(), 0.1f) << "on their way again";
    }
}

// ---------------------------------------------------------------- sounds by stage

TEST(ElementosMenu, TikoAndThePropsSoundOnlyFromTheStageOnScreen) {
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    tiko::TikoAnimations* tiko = nullptr;
    tiko::SonidoElementoMenu* prop = nullptr;
    rt::GameObject& extra = f.h.engine().CreateObject("Extra");
    tiko = &extra.AddComponent<tiko::TikoAnimations>();
    prop = &extra.AddComponent<tiko::SonidoElementoMenu>();
    tiko->escenario = prop->escenario = 2;
    f.h.Step();
    struct Caso {
        int actual;
        bool suena, espera;  // the stage's own sounds; Tiko waiting (main screen only)
    };
    for (const Caso c : {Caso{2, true, false}, Caso{1, false, false}, Caso{-1, false, true}}) {
        SCOPED_TRACE(c.actual);
        f.gm().SetEscenario(c.actual);
        f.h.engine().audio().TakeOneShots();
        tiko->TikoRisa();
        prop->Sonar("Pompa");
        tiko->TikoEsperando();
        std::vector<std::string> oidos;
        for (const auto& s : f.h.engine().audio().TakeOneShots()) oidos.push_back(s.clip.substr(0, 5));
        std::vector<std::string> esperados;
        if (c.suena) esperados = {"RisaT", "Pompa"};
        if (c.espera) esperados.push_back("TikoE");
        EXPECT_EQ(oidos, esperados);
    }
}

// ---------------------------------------------------------------- the props of the stages

// Every stage's world, as the child taps around it: each prop answers a tap with a motion and a sound.
TEST(ElementosMenu, EveryPropOfEveryStageAnswersATapWithAMotionAndASound) {
    struct Caso {
        int escenario;
        const char* prop;
        const char* parte;  // a piece that moves when it answers
    };
    const Caso casos[] = {
        {0, "TikoPrado", "Dibujo"}, {0, "CasitaPajaros", "Tejado"}, {1, "Tobogan", "TikoTobogan"},
        {1, "Autobus", "Dibujo"},   {2, "Caballito", "Balancin"},   {2, "Manzana", "Gusano"},
        {3, "Tambor", "Dibujo"},    {3, "TikoPlaya", "Dibujo"},     {3, "Cangrejo", "Dibujo"},
        {4, "CajaMagia", "Tapa"},   {4, "TikoNoche", "Dibujo"},     {4, "Buho", "Dibujo"},
        {-1, "Tiko", "Dibujo"},
    };
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    f.Esperar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prop);
        f.gm().SetEscenario(c.escenario);
        f.menu().ColocarCamara();
        f.h.StepSeconds(0.6f);
        f.h.engine().audio().TakeOneShots();
        rt::Transform* parte = f.h.Find(c.prop)->transform().Find(c.parte);
        ASSERT_NE(parte, nullptr);
        const rt::Vec3 antes = parte->localPosition(), giroAntes = parte->localEulerAngles(),
                       escalaAntes = parte->localScale();
        ASSERT_TRUE(f.h.Tap(c.prop));
        float cambio = 0;
        for (int i = 0; i < 40; ++i) {
            f.h.Step();
            const rt::Vec3 p = parte->localPosition() - antes, g = parte->localEulerAngles() - giroAntes,
                           k = parte->localScale() - escalaAntes;
            cambio = std::max({cambio, std::abs(p.x) + std::abs(p.y), std::abs(g.z) / 30.f, std::abs(k.y)});
        }
        EXPECT_GT(cambio, 0.05f) << "it moves";
        EXPECT_FALSE(f.h.engine().audio().TakeOneShots().empty()) << "it sounds";
    }
}

// On every stage, at every screen shape, the props' touch areas stay whole on screen and clear of the
// games' and the controls'.
TEST(ElementosMenu, EveryStagesTouchAreasAreWholeAndApartAtEveryShape) {
    struct Forma {
        int ancho, alto;
    };
    for (const auto [ancho, alto] :
         {Forma{1024, 768}, Forma{1080, 720}, Forma{1152, 720}, Forma{1280, 720}, Forma{1560, 720}, Forma{1680, 720}}) {
        SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto));
        tiko::testing::MenuFixture f({.width = ancho, .height = alto});
        ASSERT_TRUE(f.Arrancar(7));
        f.Esperar();
        rt::Engine& e = f.h.engine();
        for (int escenario = 0; escenario < 5; ++escenario) {
            SCOPED_TRACE(escenario);
            f.gm().SetEscenario(escenario);
            f.menu().ColocarCamara();
            for (float t : {0.f, 3.f, 6.f}) {  // Tiko walks, the crab scuttles
                f.h.StepSeconds(t == 0 ? 0.1f : 3.f);
                const rt::Camera& cam = *e.mainCamera();
                const float cx = cam.transform().position().x, halfW = cam.visibleWidth() * 0.5f,
                            halfH = cam.visibleHeight() * 0.5f;
                std::vector<rt::testing::TouchArea> areas;
                for (rt::testing::TouchArea a : rt::testing::TouchAreas(e)) {
                    a.centre.x -= cx;
                    if (std::abs(a.centre.x) - a.half.x < halfW) areas.push_back(a);  // on this screen
                }
                for (size_t i = 0; i < areas.size(); ++i) {
                    const auto& a = areas[i];
                    EXPECT_LE(std::abs(a.centre.x) + a.half.x, halfW + 1e-3f) << a.name << " is cut by the edge";
                    EXPECT_LE(std::abs(a.centre.y) + a.half.y, halfH + 1e-3f) << a.name << " is cut by the edge";
                    for (size_t j = i + 1; j < areas.size(); ++j)
                        EXPECT_FALSE(rt::testing::Overlap(a, areas[j])) << a.name << " overlaps " << areas[j].name;
                }
            }
        }
    }
}

}  // namespace
