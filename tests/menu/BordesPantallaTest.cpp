// The screen-edge layout across screen shapes: the two proportion shifts (with the limit that keeps an
// object from crossing its edge), the HUD and edge placements, panels kept whole and backdrops kept
// covering, all laid out again when the screen changes shape; and the camera's view on a screen taller
// than 4:3.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "menu/AjusteBorde.h"
#include "menu/AlinearHUD.h"
#include "menu/EncajarEnPantalla.h"
#include "menu/SubirEnPantallaEstrecha.h"
#include "menu/proporcion_alineacioder.h"
#include "menu/proporcion_izquierda.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "scenes/SceneKit.h"

namespace {

using namespace tiko;

// A screen whose size the test changes, as a window being resized would.
class PantallaVariable : public rt::RenderDevice {
  public:
    // Public and mutable so that a test can reshape the screen while the engine runs: width() and
    // height() read these on each call, so a change needs no new device.
    int ancho = 1280, alto = 720;
    int width() const override { return ancho; }
    int height() const override { return alto; }
    // The drawing calls do nothing and textures get the number 0, since the tests here read
    // transforms, component fields and camera values, not pixels.
    uint32_t CreateTexture(const rt::Image&) override { return 0; }
    void DestroyTexture(uint32_t) override {}
    void BeginFrame(rt::Color) override {}
    void DrawCopy(uint32_t, const rt::Rect&, const rt::Rect&, float, bool, bool, rt::Color) override {}
    void DrawTriangles(uint32_t, const rt::DeviceVertex*, int, const int*, int) override {}
    void FillRect(const rt::Rect&, rt::Color) override {}
    rt::Image ReadPixels() override { return rt::Image(ancho, alto); }
    void EndFrame() override {}
};

// An engine on a headless platform whose renderer is replaced by a PantallaVariable. Each Escena
// uses the same data folder and deletes it at the end, so one must be gone before the next is
// built; the loops below keep theirs inside the loop body for that.
struct Escena {
    std::string carpeta = (std::filesystem::temp_directory_path() / "tiko-bordes-test").string();
    // Not an owner: the device belongs to the platform, which is handed to the engine, so this
    // pointer is good for as long as e is.
    PantallaVariable* pantalla = nullptr;
    std::unique_ptr<rt::Engine> e;

    Escena(int ancho, int alto) {
        auto plataforma = rt::CreatePlatform({.headless = true, .width = ancho, .height = alto});
        auto p = std::make_unique<PantallaVariable>();
        p->ancho = ancho;
        p->alto = alto;
        // Taken before the move below, which leaves p empty.
        pantalla = p.get();
        plataforma->render = std::move(p);
        e = std::make_unique<rt::Engine>(rt::EngineOptions{.dataDir = carpeta, .seed = 1}, std::move(plataforma));
    }
    ~Escena() {
        // The engine goes first, so that it is no longer using the data folder when that is
        // removed. The error_code overload reports a failed removal through ec instead of throwing
        // out of a destructor.
        e.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
    // The new size is stored before the engine is told, so that whatever lays itself out during
    // OnScreenResized reads the new shape. The tests check positions straight after this call,
    // without a Paso, so the new layout has to be finished when it returns.
    void Cambiar(int ancho, int alto) {
        pantalla->ancho = ancho;
        pantalla->alto = alto;
        e->OnScreenResized();
    }
    void Paso() { e->Step(1.f / 60.f); }
    // Dereferences the main camera unchecked: call it after a Build that made one.
    rt::Camera& Camara() { return *e->mainCamera(); }
};

// Shapes as width x height in pixels.
struct Forma {
    const char* nombre;
    int ancho, alto;
};
constexpr Forma k43{"4:3", 1024, 768};
// 1770 x 1000 gives exactly the 1.77 at which the proportion shifts are zero; a 16:9 screen is
// 1.7778 and would already move things a little.
constexpr Forma k177{"1.77", 1770, 1000};
constexpr Forma k219{"21:9", 2560, 1080};
constexpr Forma kVertical{"9:16 upright", 720, 1280};

TEST(ProporcionPantalla, ShiftsByTheShapeAndNeverPastTheEdge) {
    // At 1.77 nothing moves; narrower screens shift toward the centre by the design's factors, but at
    // least as far as the edge came in; wider screens shift outward, but never past the edge.
    struct Caso {
        Forma forma;
        float derecha, izquierdaDeAlineacion, izquierda;  // the expected shifts
    };
    // Half the view's height in world units. The side edge lies at h times the aspect, so when the
    // aspect changes by d the edge moves by d * h, which is the limit on a shift.
    const float h = 4.5f;
    const float p219 = 2560.f / 1080.f;
    // Worked out: 4:3 is 0.4367 below 1.77, giving shifts of 2.583 (factor 5.915) and 1.965
    // (factor h, the edge's own move). 21:9 is 0.6004 above it, giving 2.702 and 1.441. The
    // upright screen expects the 4:3 numbers because the view is never narrower than the 4:3
    // width.
    const Caso casos[] = {
        {k177, 0, 0, 0},
        {k43, -(1.77f - 4.f / 3.f) * 5.915f, (1.77f - 4.f / 3.f) * 5.915f, (1.77f - 4.f / 3.f) * h},
        {k219, (p219 - 1.77f) * h, -(p219 - 1.77f) * h, -(p219 - 1.77f) * 2.4f},
        {kVertical, -(1.77f - 4.f / 3.f) * 5.915f, (1.77f - 4.f / 3.f) * 5.915f, (1.77f - 4.f / 3.f) * h},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma.nombre);
        Escena s(c.forma.ancho, c.forma.alto);
        // Filled inside the Build lambda, hence captured by reference. The engine keeps the
        // objects, so the pointers serve while s lives.
        rt::GameObject *der = nullptr, *izqAl = nullptr, *izq = nullptr;
        s.e->Build([&](rt::Engine& e) {
            kit::Camera(e);
            der = &kit::Empty(e, {.name = "Derecha", .position = {6, 2, 1}});
            der->AddComponent<proporcion_alineacioder>();
            izqAl = &kit::Empty(e, {.name = "IzquierdaAlineada", .position = {-6, 2, 1}});
            // The flag is set after AddComponent has returned, so the component can only take it
            // into account later than its construction. The expected shift is the right side's
            // with the sign turned.
            izqAl->AddComponent<proporcion_alineacioder>().izquierda = true;
            izq = &kit::Empty(e, {.name = "Izquierda", .position = {-6, -2, 1}});
            izq->AddComponent<proporcion_izquierda>();
        });
        // Read right after Build with no Paso between: the shift must already be applied when
        // Build returns.
        EXPECT_NEAR(der->transform().position().x, 6 + c.derecha, 1e-3f);
        EXPECT_NEAR(izqAl->transform().position().x, -6 + c.izquierdaDeAlineacion, 1e-3f);
        EXPECT_NEAR(izq->transform().position().x, -6 + c.izquierda, 1e-3f);
        EXPECT_FLOAT_EQ(der->transform().position().y, 2.f);
        EXPECT_FLOAT_EQ(der->transform().position().z, 1.f);
        auto* p = der->GetComponent<proporcion_alineacioder>();
        EXPECT_FLOAT_EQ(p->tamanohorizontal, static_cast<float>(c.forma.ancho));
        EXPECT_FLOAT_EQ(p->tamanovertical, static_cast<float>(c.forma.alto));
        // Compared with the component's own proportion rather than with the pixel ratio, so the
        // check ties the two fields together without saying what proportion an upright screen is
        // given.
        EXPECT_FLOAT_EQ(p->diferenciaiphone5, 1.77f - p->proportion);
    }
}

TEST(ProporcionPantalla, TheDesignedFourThreeShiftOfTheRightEdgeStands) {
    Escena s(k43.ancho, k43.alto);
    rt::GameObject* o = nullptr;
    s.e->Build([&](rt::Engine& e) {
        kit::Camera(e);
        o = &kit::Empty(e, {.name = "Derecha", .position = {7, 0, 0}});
        o->AddComponent<proporcion_alineacioder>();
    });
    // (1.77 - 4/3) * 5.915 = 2.583, negative because the right edge moves toward the centre. The
    // start at x = 7 has no part in it.
    EXPECT_NEAR(o->GetComponent<proporcion_alineacioder>()->traslado, -2.58f, 0.01f);
}

TEST(AlinearHUD, PutsTheObjectFromEitherEdgeWhateverTheCameraX) {
    // Half-height 5 and aspect 1.5: the edges are at -7.5 and 7.5.
    Escena s(1500, 1000);
    rt::GameObject *izq = nullptr, *der = nullptr;
    s.e->Build([&](rt::Engine& e) {
        kit::Camera(e, {.x = 12, .halfHeight = 5});
        // Both objects start at x = 3 and the camera stands at 12, yet -6.5 and 6.5 are expected:
        // the place comes from the edges around world zero, one unit inside them, and neither the
        // camera's x nor the starting x counts.
        izq = &kit::Empty(e, {.name = "Vidas", .position = {3, 4, 0}});
        izq->AddComponent<AlinearHUD>();
        der = &kit::Empty(e, {.name = "Pausa", .position = {3, 4, 0}});
        auto& a = der->AddComponent<AlinearHUD>();
        a.Izquierda = false;
    });
    s.Paso();
    EXPECT_FLOAT_EQ(izq->transform().position().x, -6.5f);
    EXPECT_FLOAT_EQ(der->transform().position().x, 6.5f);
    EXPECT_FLOAT_EQ(der->transform().position().y, 4.f);
    s.Paso();
    // A long step after two short ones, to see that the component is still on its object once time
    // has passed.
    s.e->Step(1.5f);
    ASSERT_NE(der->GetComponent<AlinearHUD>(), nullptr) << "it stays, to lay out again after a resize";
    s.Cambiar(2000, 1000);
    // Aspect 2 puts the edge at 5 * 2 = 10, and the one-unit margin leaves 9.
    EXPECT_FLOAT_EQ(der->transform().position().x, 9.f);
}

TEST(AjusteBorde, MeasuresFromTheCameraAtEveryShapeAndAgainAfterAResize) {
    struct Caso {
        Forma forma;
        float semiAncho;  // half the view's width
    };
    // Half-height 4.5 times the aspect: 6 at 4:3, 7.965 at 1.77, 10.667 at 21:9. The upright
    // screen stays at the 4:3 width, so 6 again.
    const Caso casos[] = {{k43, 6.f}, {k177, 7.965f}, {k219, 4.5f * 2560.f / 1080.f}, {kVertical, 6.f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma.nombre);
        // Built at 16:9 whatever the case, so that the shape under test is reached by a resize and
        // not by the first layout.
        Escena s(1280, 720);
        rt::GameObject *der = nullptr, *izq = nullptr;
        s.e->Build([&](rt::Engine& e) {
            kit::Camera(e, {.x = 20});
            der = &kit::Empty(e, {.name = "Der", .position = {27, 3, 0}, .edge = kit::Edge::Right, .edgeDistance = 1});
            izq =
                &kit::Empty(e, {.name = "Izq", .position = {13, 3, 0}, .edge = kit::Edge::Left, .edgeDistance = 0.8f});
        });
        s.Paso();
        EXPECT_NEAR(der->transform().position().x, 20 + 16.f / 9.f * 4.5f - 1, 1e-3f) << "as first shown";
        s.Cambiar(c.forma.ancho, c.forma.alto);
        // At 4:3, for example, the right object lands at 20 + 6 - 1 = 25 and the left one at 20 -
        // 6 + 0.8 = 14.8.
        EXPECT_NEAR(der->transform().position().x, 20 + c.semiAncho - 1, 1e-3f);
        EXPECT_NEAR(izq->transform().position().x, 20 - c.semiAncho + 0.8f, 1e-3f);
        EXPECT_FLOAT_EQ(der->transform().position().y, 3.f);
    }
}

TEST(AjusteBorde, PerspectiveViewsAreMeasuredAtTheObjectsDepth) {
    Escena s(1600, 900);
    rt::GameObject* o = nullptr;
    s.e->Build([&](rt::Engine& e) {
        // GetComponent gives a pointer and [0] is the component itself; the reference makes the
        // two settings below change the real camera and not a copy.
        auto& cam = kit::Camera(e).GetComponent<rt::Camera>()[0];
        cam.orthographic = false;
        cam.fieldOfView = 90;
        o = &kit::Empty(e, {.name = "Lejos", .position = {0, 0, 10}, .edge = kit::Edge::Right, .edgeDistance = 2});
    });
    s.Paso();
    // 20 units from the camera at 90 degrees: half-height 20, half-width 20 x 16/9.
    EXPECT_NEAR(o->transform().position().x, 20.f * 16.f / 9.f - 2, 1e-3f);
}

TEST(AjusteBorde, AScreenTheCameraVisitsKeepsItsEdgesWhileTheCameraIsAway) {
    // A piece of a screen at x = -30 and a piece under the camera; the camera leaves for x = 20 and the
    // window turns 4:3: the screen's piece is laid out for that screen, the camera's for the camera.
    Escena s(1280, 720);
    rt::GameObject *camara = nullptr, *pantalla = nullptr, *hud = nullptr;
    s.e->Build([&](rt::Engine& e) {
        camara = &kit::Camera(e, {.x = -30});
        auto& principal = kit::Empty(e, {.name = "Principal", .position = {-30, 0, 0}});
        pantalla = &kit::Empty(e, {.name = "Ajustes",
                                   .position = {-6.75f, 3.45f, 0},
                                   .parent = &principal,
                                   .edge = kit::Edge::Left,
                                   .edgeDistance = 1});
        hud = &kit::Empty(
            e,
            {.name = "Casa", .position = {7, 3.5f, 10}, .parent = camara, .edge = kit::Edge::Right, .edgeDistance = 1});
    });
    // The first layout happens while the camera is still at x = -30, with the screen's piece in
    // view.
    s.Paso();
    // Moved with no Paso before the resize, so the layout that follows finds the camera already
    // away.
    camara->transform().SetPosition({20, 0, -10});
    s.Cambiar(k43.ancho, k43.alto);
    // Measured from its own screen at -30 this gives -35; measured from the camera it would be 20
    // - 6 + 1 = 15.
    EXPECT_NEAR(pantalla->transform().position().x, -30 - 6 + 1, 1e-3f);
    EXPECT_NEAR(hud->transform().position().x, 20 + 6 - 1, 1e-3f);
}

TEST(EncajarEnPantalla, PanelsShrinkToFitAndBackdropsStretchToCover) {
    struct Caso {
        Forma forma;
        float panel, fondo;  // the expected x scales: a 14-unit panel drawn at 1, a 20-unit backdrop at 2
    };
    const float ancho219 = 9.f * 2560.f / 1080.f;
    // At 4:3 the view is 12 wide and 0.4 is kept free, so the panel shrinks to 11.6 / 14 = 0.829.
    // At 21:9 the view is 21.33 wide and the backdrop grows to 2 * 21.33 / 20 = 2.133. A panel
    // that fits is not enlarged, and a backdrop that covers is not shrunk.
    const Caso casos[] = {
        {k43, (12.f - 0.4f) / 14.f, 2.f},
        {k177, 1.f, 2.f},
        {k219, 1.f, 2.f * ancho219 / 20.f},
        {kVertical, (12.f - 0.4f) / 14.f, 2.f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma.nombre);
        Escena s(1280, 720);
        rt::GameObject *panel = nullptr, *fondo = nullptr, *boton = nullptr;
        s.e->Build([&](rt::Engine& e) {
            kit::Camera(e);
            auto& raiz = kit::Empty(e, {.name = "Raiz"});
            boton = &kit::Empty(e, {.name = "Boton",
                                    .position = {6.6f, 3.5f, 0},
                                    .parent = &raiz,
                                    .edge = kit::Edge::Right,
                                    .edgeDistance = 1});
            // The panel is a child of a button that follows the right edge, but is centred on the
            // root: each time the button moves, the panel's local position has to make up for it.
            panel = &kit::Empty(
                e,
                {.name = "Panel", .position = {-6.6f, -3.9f, 0}, .parent = boton, .fitWidth = 14, .centreOn = &raiz});
            fondo = &kit::Empty(e, {.name = "Cielo", .scale = {2, 1}, .coverWidth = 20});
        });
        s.Paso();
        s.Cambiar(c.forma.ancho, c.forma.alto);
        EXPECT_NEAR(panel->transform().localScale().x, c.panel, 1e-3f);
        // A panel shrinks by the same factor in both directions and keeps its proportions; the
        // backdrop below stretches in x alone.
        EXPECT_NEAR(panel->transform().localScale().y, c.panel, 1e-3f);
        EXPECT_NEAR(panel->transform().position().x, 0.f, 1e-3f) << "centred, though its button moved";
        EXPECT_NEAR(fondo->transform().localScale().x, c.fondo, 1e-3f);
        EXPECT_FLOAT_EQ(fondo->transform().localScale().y, 1.f);
    }
}

TEST(SubirEnPantallaEstrecha, LiftsOnlyBelowItsWidthAndComesDownAgain) {
    Escena s(k43.ancho, k43.alto);
    rt::GameObject* o = nullptr;
    s.e->Build([&](rt::Engine& e) {
        kit::Camera(e);
        o = &kit::Empty(
            e, {.name = "Cantidad", .position = {4.55f, -3.25f}, .edge = kit::Edge::Right, .edgeDistance = 3.45f});
        // Shares the object with the edge placement: this component changes y, the placement
        // changes x, and neither may undo the other's work.
        auto& subir = o->AddComponent<SubirEnPantallaEstrecha>();
        subir.AnchoMinimo = 14;
        subir.Subida = 1.35f;
    });
    s.Paso();
    // -3.25 + 1.35 = -1.9, and in x the edge at 6 less 3.45 gives 2.55.
    EXPECT_NEAR(o->transform().position().y, -1.9f, 1e-4f) << "12 units wide: lifted";
    EXPECT_NEAR(o->transform().position().x, 2.55f, 1e-4f) << "its edge placement stands";
    // The order goes wide, wider, narrow and wide again, so a lift that was not taken back, or was
    // added twice, would show.
    for (const Forma& f : {k177, k219, k43, k177}) {
        SCOPED_TRACE(f.nombre);
        s.Cambiar(f.ancho, f.alto);
        // The view is 9 * ancho / alto units wide for these shapes; multiplying out keeps the
        // comparison with 14 in whole numbers. 4:3 gives 9216 < 10752, lifted; 1.77 gives 15930
        // against 14000, down.
        EXPECT_NEAR(o->transform().position().y, f.ancho * 9 < 14 * f.alto ? -1.9f : -3.25f, 1e-4f);
    }
}

TEST(CamaraVertical, AScreenTallerThanFourThreeShowsTheWholeFourThreeWidth) {
    struct Caso {
        Forma forma;
        float ancho, alto;  // the view, world units
    };
    const Caso casos[] = {
        {k43, 12, 9}, {k177, 9 * 1.77f, 9}, {k219, 9 * 2560.f / 1080.f, 9}, {kVertical, 12, 12 * 1280.f / 720.f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma.nombre);
        Escena s(c.forma.ancho, c.forma.alto);
        s.e->Build([](rt::Engine& e) { kit::Camera(e); });
        rt::Camera& cam = s.Camara();
        EXPECT_NEAR(cam.visibleWidth(), c.ancho, 1e-3f);
        EXPECT_NEAR(cam.visibleHeight(), c.alto, 1e-3f);
        // On the upright screen the view is 21.33 units high, a half-height of 10.67, while this
        // field still says 4.5: code that needs what is really shown must ask visibleHeight().
        EXPECT_FLOAT_EQ(cam.orthographicSize, 4.5f) << "the designed size stays";
        // The corners of the view are the corners of the screen.
        const rt::Vec3 esquina = cam.WorldToScreenPoint({c.ancho / 2, c.alto / 2, 0});
        // The view's top right corner maps to (width, height), so screen y grows upward from the
        // bottom left; half a pixel is allowed for rounding.
        EXPECT_NEAR(esquina.x, static_cast<float>(c.forma.ancho), 0.5f);
        EXPECT_NEAR(esquina.y, static_cast<float>(c.forma.alto), 0.5f);
        // The way back: pixel (0, 0) is the bottom left corner, and must land on the negative
        // half-extents of the view.
        const rt::Vec3 mundo = cam.ScreenToWorldPoint({0, 0, 10});
        EXPECT_NEAR(mundo.x, -c.ancho / 2, 1e-3f);
        EXPECT_NEAR(mundo.y, -c.alto / 2, 1e-3f);
    }
}

}  // namespace
