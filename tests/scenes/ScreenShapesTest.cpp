// Every built scene at every screen shape a family may have: 4:3 and 3:2 tablets, 16:10, 16:9 and
// 19.5:9 phones and laptops, 21:9 monitors, and a phone held upright. Through the colliders' places on
// screen, as a finger meets them: the controls of each screen and panel are whole on screen, no touch
// area that shows is cut by the edge, no two touch areas overlap, and the panels are whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "core/Enlaces.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"

namespace {

using rt::testing::Harness;

// Runs the game's scenes at several screen sizes and checks where touch areas and panel pictures
// land in pixels. Each shape is a test parameter that sizes the fixture's screen; a test then
// walks to a screen by taps or by loading a scene, and hands Check a list of what must be there.
// Check collects the tappable colliders, projects their world bounds through the main camera, and
// tests them for being whole and apart. Positions are read at that instant, so a screen has to
// settle before it is checked.
struct Shape {
    const char* name;
    int width, height;
};
// The names also become test name suffixes once punctuation is replaced, so they must still differ
// afterwards.
constexpr Shape kShapes[] = {
    {"4:3", 1024, 768},    {"3:2", 1080, 720},  {"16:10", 1152, 720},        {"16:9", 1280, 720},
    {"19.5:9", 1560, 720}, {"21:9", 1680, 720}, {"9:16 upright", 720, 1280},
};

// A touch area as the screen shows it: a circle (centre and radius) or a box, in pixels.
struct Area {
    std::string name;
    bool circle = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float cx() const { return (minX + maxX) / 2; }
    float cy() const { return (minY + maxY) / 2; }
    // Half the width is the radius only because a circle's bounds are square; it means nothing for
    // a box.
    float r() const { return (maxX - minX) / 2; }
};

bool Overlap(const Area& a, const Area& b) {
    constexpr float kSlack = 1.f;  // touching edges are fine
    // With two radii of 50 the limit is 99 pixels: centres 99 apart pass, 98 apart overlap.
    if (a.circle && b.circle) return std::hypot(a.cx() - b.cx(), a.cy() - b.cy()) < a.r() + b.r() - kSlack;
    if (!a.circle && !b.circle)
        return std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX) > kSlack &&
               std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY) > kSlack;
    const Area& c = a.circle ? a : b;
    const Area& box = a.circle ? b : a;
    // The box's nearest point to the circle's centre decides. For a box spanning x 0 to 100 and a
    // circle of radius 40 centred at x 130 level with it, the nearest x is 100; the distance 30 is
    // under 39, so they overlap. A centre inside the box gives distance 0.
    const float nx = std::clamp(c.cx(), box.minX, box.maxX), ny = std::clamp(c.cy(), box.minY, box.maxY);
    return std::hypot(c.cx() - nx, c.cy() - ny) < c.r() - kSlack;
}

// Sorts the projected corners again, so that min stays below max whichever way the camera maps the
// axes. The scene must have a main camera.
Area OnScreen(rt::Engine& e, const std::string& name, const rt::Bounds& world, bool circle) {
    const rt::Camera& cam = *e.mainCamera();
    const rt::Vec3 a = cam.WorldToScreenPoint(world.min), b = cam.WorldToScreenPoint(world.max);
    return {name, circle, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Climbs from the object itself through its parents, so the root counts as below itself. With a
// null root nothing matches and the last line accepts every object.
bool Below(const rt::GameObject& o, const rt::GameObject* root) {
    for (const rt::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return !root;
}

// The touch areas that can be tapped now: enabled colliders, not triggers, of active objects (under
// `root` when given). The dimming veil behind a window catches every tap by design and is left out.
std::vector<Area> TouchAreas(rt::Engine& e, const rt::GameObject* root) {
    std::vector<Area> out;
    for (const auto& o : e.objects()) {
        if (!o->activeInHierarchy() || o->name() == "Velo" || !Below(*o, root)) continue;
        // An object with several colliders yields several areas under one name, and these are
        // compared with each other too. Whatever is not a circle is treated as its bounding box.
        for (rt::Collider2D* c : o->GetComponents<rt::Collider2D>())
            if (c->enabled() && !c->isTrigger)
                out.push_back(OnScreen(e, o->name(), c->bounds(), dynamic_cast<rt::CircleCollider2D*>(c) != nullptr));
    }
    return out;
}

bool Whole(const Area& a, rt::Engine& e) {
    constexpr float kSlack = 0.5f;
    return a.minX >= -kSlack && a.minY >= -kSlack && a.maxX <= static_cast<float>(e.screenWidth()) + kSlack &&
           a.maxY <= static_cast<float>(e.screenHeight()) + kSlack;
}
// Something parked wholly beyond the edge, or just touching it from outside, does not show, and so
// is spared the cut and overlap checks. A control listed by name gets no such pardon.
bool Shows(const Area& a, rt::Engine& e) {
    return a.maxX > 0 && a.maxY > 0 && a.minX < static_cast<float>(e.screenWidth()) &&
           a.minY < static_cast<float>(e.screenHeight());
}

// What one screen or panel must show: its controls whole, its pictures (panels) whole.
struct Screen {
    std::string name;
    std::string root;  // the panel whose touch areas are checked against each other ("" the whole scene)
    std::vector<std::string> controls;
    std::vector<std::string> pictures{};
};

// A failed ASSERT here leaves only this function; the calling test carries on to its next screen.
void Check(rt::Engine& e, const Screen& s) {
    SCOPED_TRACE(s.name);
    const rt::GameObject* root = s.root.empty() ? nullptr : e.Find(s.root);
    // A null root is fine only when no root was asked for; otherwise a missing panel would
    // silently widen the check to the whole scene.
    ASSERT_TRUE(s.root.empty() || root) << "no " << s.root;
    const std::vector<Area> areas = TouchAreas(e, root);
    for (const std::string& name : s.controls) {
        auto it = std::find_if(areas.begin(), areas.end(), [&](const Area& a) { return a.name == name; });
        ASSERT_NE(it, areas.end()) << name << " has no touch area to tap";
        EXPECT_TRUE(Whole(*it, e)) << name << " is not whole on screen: x " << it->minX << ".." << it->maxX << ", y "
                                   << it->minY << ".." << it->maxY;
    }
    for (const Area& a : areas) {
        if (Shows(a, e)) {
            EXPECT_TRUE(Whole(a, e)) << a.name << " is cut by the screen's edge";
        }
    }
    // Starting j after i compares each pair once and no area with itself: four areas make six
    // pairs.
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (Shows(areas[i], e) && Shows(areas[j], e)) {
                EXPECT_FALSE(Overlap(areas[i], areas[j])) << areas[i].name << " overlaps " << areas[j].name;
            }
    // Pictures are looked up in the whole scene, even when the touch areas are limited to a root.
    for (const std::string& name : s.pictures) {
        const rt::GameObject* o = e.Find(name);
        ASSERT_TRUE(o && o->GetComponent<rt::Renderer>()) << "no picture " << name;
        EXPECT_TRUE(Whole(OnScreen(e, name, o->GetComponent<rt::Renderer>()->bounds(), false), e))
            << name << " is not whole on screen";
    }
}

// Both ends are included: 0 to 9 gives ten names.
std::vector<std::string> Numbered(const std::string& base, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(base + std::to_string(i));
    return out;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {
  protected:
    tiko::testing::MenuFixture f{{.width = GetParam().width, .height = GetParam().height}};
    rt::Engine& e() { return f.h.engine(); }
    // The wait lets a panel finish moving before Check reads its place. If the tap fails, the wait
    // is skipped but the test goes on.
    void Tap(const std::string& name) {
        ASSERT_TRUE(f.h.Tap(name)) << name;
        f.Esperar(1.f);
    }
};

TEST_P(ScreenShapes, TheMenuShowsEveryControlWholeAndApart) {
    // The publisher's list is there when it has an address.
    ASSERT_TRUE(
        f.Arrancar(7, [&] { e().application().SetLink(tiko::Enlaces::MasJuegos, "https://example.org/estudio"); }));
    f.Esperar();
    Check(e(), {"main screen", "", {"BotonConfig", "BotonIdioma", "BotonPlay", "BotonNivel"}});

    Tap("BotonIdioma");
    std::vector<std::string> banderas{"CerrarIdiomas"};
    for (const char* c : {"es", "en", "fr", "it", "de", "pt", "ru", "sv", "no", "da", "fi", "cs", "ct", "ko"})
        banderas.push_back(std::string("Bandera_") + c);
    // Naming the panel as root keeps the menu's buttons beneath it from being reported as
    // overlapping the flags.
    Check(e(), {"language panel", "PanelIdiomas", banderas, {"FondoIdiomas"}});
    Tap("CerrarIdiomas");

    Tap("BotonConfig");
    Check(e(), {"settings panel",
                "PanelConfig",
                {"BotonAudio", "BotonHistoria", "BotonCreditos", "BotonMasJuegos", "CerrarConfig"},
                {"FondoConfig"}});
    Tap("CerrarConfig");

    Tap("BotonNivel");
    std::vector<std::string> teclas = Numbered("Tecla", 0, 9);
    teclas.insert(teclas.end(), {"TeclaBorrar", "BotonAtrasEdad"});
    Check(e(), {"age screen", "ContenidoEdad", teclas, {"FondoEdad"}});
    Tap("BotonAtrasEdad");

    Tap("BotonPlay");
    f.Esperar(3.f);
    std::vector<std::string> etapa{"BotonAtras", "FlechaIzquierda", "FlechaDerecha", "BotonColeccion"};
    // Both lists start from the shared controls; the stages differ only in their game buttons, 0
    // to 2 and then 3 to 5.
    std::vector<std::string> primera = etapa, segunda = etapa;
    for (const std::string& b : Numbered("BotonJuego", 0, 2)) primera.push_back(b);
    for (const std::string& b : Numbered("BotonJuego", 3, 5)) segunda.push_back(b);
    Check(e(), {"first stage", "", primera, {"MarcoEstrellas", "PlacaEscena"}});
    Tap("FlechaDerecha");
    f.Esperar(1.f);
    Check(e(), {"second stage", "", segunda, {"MarcoEstrellas", "PlacaEscena"}});
}

TEST_P(ScreenShapes, TheCountingGameAndItsPauseWindowShowEveryControlWholeAndApart) {
    ASSERT_TRUE(f.Arrancar(7));  // a level with lives
    f.h.Load("Contar");
    ASSERT_TRUE(f.h.StepUntilScene("Contar", 3));
    f.Esperar(1.5f);
    Check(e(), {"tutorial", "", {"BotonPausa", "SaltarTutorial", "BotonComprobar", "BotonSoltar"}, {"Vida1", "Vida3"}});
    Tap("SaltarTutorial");
    f.Esperar(2.5f);
    Check(e(),
          {"play", "", {"BotonPausa", "BotonComprobar", "BotonSoltar"}, {"Vida1", "Vida3", "FondoCantidad", "Cuerpo"}});
    Tap("BotonPausa");
    Check(e(), {"pause window", "VentanaPausa", {"BotonContinuar", "BotonSalir"}, {"Panel"}});
}

// The counting tutorial's hand presses the check button where the screen's edge has put it.
TEST_P(ScreenShapes, TheCountingTutorialsHandPressesTheCheckButtonWhereItStands) {
    ASSERT_TRUE(f.Arrancar(5));
    f.h.Load("Contar");
    ASSERT_TRUE(f.h.StepUntilScene("Contar", 3));
    ASSERT_TRUE(f.h.StepUntil([&] { return f.h.Find("TutorialBien") != nullptr; }, 12)) << "the tutorial's check";
    const rt::GameObject* mano = f.h.Find("TutorialMano");
    const rt::GameObject* boton = f.h.Find("BotonComprobar");
    ASSERT_TRUE(mano && boton);
    // The tip is taken half a unit left of and below the hand's position, so a hand at (3, 2)
    // points at (2.5, 1.5). The comparison stays in world units and needs no projection.
    const rt::Vec3 punta = mano->transform().position() - rt::Vec3{0.5f, 0.5f, 0};  // the finger's tip
    const rt::Bounds area = boton->GetComponent<rt::Collider2D>()->bounds();
    EXPECT_TRUE(punta.x > area.min.x && punta.x < area.max.x && punta.y > area.min.y && punta.y < area.max.y)
        << "the finger at " << punta.x << ", " << punta.y << "; the button from " << area.min.x << " to " << area.max.x;
}

TEST_P(ScreenShapes, EveryOtherSceneShowsItsTouchAreasWholeAndApart) {
    ASSERT_TRUE(f.Arrancar(7));
    // Taking the names from the engine means a newly registered scene is covered without touching
    // this test. The menu and the counting game have tests of their own above.
    for (const std::string& scene : e().scenes().names()) {
        if (scene == "Menu" || scene == "Contar" || scene == "company" || scene == "Carga") continue;
        SCOPED_TRACE(scene);
        f.h.Load(scene);
        ASSERT_TRUE(f.h.StepUntilScene(scene, 3));
        f.Esperar(2.f);
        // No control is named, so only the general rules apply: what shows is uncut and apart.
        Check(e(), {scene, "", {}});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(kShapes), [](const auto& info) {
    std::string n = info.param.name;
    // Test names may hold only letters, digits and underscores, so "4:3" becomes "4_3". The cast
    // matters because isalnum is undefined for negative char values.
    std::replace_if(
        n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return n;
});

}  // namespace
