// The scene kit: keyframe rows become one curve per path and property, in time order; buttons always
// get a finger-sized touch area; an object asked to start switched off has its behaviour on it.

#include <gtest/gtest.h>

#include "core/BotonGenerico.h"
#include "platform/Assets.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace {

using namespace tiko;
using kit::P;

// Checks what the kit's builders hand back: the curves, sprite frames and events of a clip, and
// the collider and behaviour of a button. The clip test passes its rows deliberately out of order
// and reads the returned clip directly, without playing it. The button tests build objects inside
// the harness's Build, keep a pointer to each one, and then look at its components.
TEST(SceneKitClip, RowsMakeOneCurvePerPathAndPropertyInTimeOrder) {
    rt::testing::Harness h;
    auto clip = kit::Clip(h.engine(), {.name = "Prueba",
                                       .length = 2,
                                       .keys =
                                           {
                                               {1.0f, "Panel", P::ScaleXY, 1},
                                               {0.0f, "Panel", P::PositionY, 5, kit::Smooth},
                                               {0.0f, "Panel", P::ScaleXY, 0, kit::Hold},
                                               {2.0f, "Panel", P::PositionY, 0},
                                               {0.5f, "", P::Float, 1, kit::Linear, "Alpha"},
                                               {0.5f, "Boton", P::ScaleXY, 2},
                                           },
                                       .frames = {{1.0f, "", "tiko_laugh"}, {0.0f, "", "tiko_neutral"}},
                                       .calls = {{1.5f, "Final"}}});
    // Six rows give four curves, numbered by the first row that names each path and property, not
    // by time. Panel's ScaleXY is curve 0 because its 1.0 s row is listed first, although
    // PositionY has the earlier time.
    ASSERT_EQ(clip->curves.size(), 4u);
    const rt::Curve& escala = clip->curves[0];
    EXPECT_EQ(escala.path, "Panel");
    EXPECT_EQ(escala.property, P::ScaleXY);
    ASSERT_EQ(escala.keys.size(), 2u);
    EXPECT_FLOAT_EQ(escala.keys[0].time, 0.f);
    // The Hold row was listed after the 1.0 s row, so this also shows that sorting moves a key's
    // interpolation along with its time and value.
    EXPECT_EQ(escala.keys[0].interpolation, rt::Interpolation::Constant);
    EXPECT_FLOAT_EQ(escala.keys[1].value, 1.f);
    // PositionY goes from 5 at 0 s to 0 at 2 s, so half time gives 2.5.
    EXPECT_FLOAT_EQ(clip->curves[1].Evaluate(1.f), 2.5f) << "halfway down, smoothly";
    EXPECT_EQ(clip->curves[2].property, P::Float);
    EXPECT_EQ(clip->curves[2].field, "Alpha");
    EXPECT_EQ(clip->curves[3].path, "Boton");
    ASSERT_EQ(clip->spriteCurves.size(), 1u);
    // A frame stays until the next one's time: neutral from 0 s, laugh from 1 s, though the rows
    // came in reverse.
    EXPECT_EQ(clip->spriteCurves[0].Evaluate(0.5f), h.engine().assets().GetSprite("tiko_neutral"));
    EXPECT_EQ(clip->spriteCurves[0].Evaluate(1.5f), h.engine().assets().GetSprite("tiko_laugh"));
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].operation, "Final");
}

struct BotonPrueba : BotonGenerico {
    bool ProcesarPulsacion() override { return true; }
};

TEST(SceneKitButton, TouchAreasAreAtLeastAFingerWideAtTheButtonsScale) {
    rt::testing::Harness h;
    struct Caso {
        const char* nombre;
        kit::Scale escala;
        float radio;
        rt::Vec2 caja;
        float ancho;  // across on screen, world units
    };
    // The width before any widening is 2 x radius x scale: 2 x 0.7 x 1.5 = 2.1 stays as it is,
    // while 2 x 0.3 x 1 = 0.6 and 2 x 0.7 x 0.5 = 0.7 must grow to kMinTouch.
    const Caso casos[] = {
        {"as drawn", 1.5f, 0.7f, {}, 2.1f},
        {"a small picture", 1, 0.3f, {}, kit::kMinTouch},
        {"a small scale", 0.5f, 0.7f, {}, kit::kMinTouch},
        {"popping in from nothing", 0, 0.3f, {}, kit::kMinTouch},  // measured at scale 1
        {"a thin box", 1, 0, {2, 0.5f}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rt::GameObject* o = nullptr;
        h.Build([&](rt::Engine& e) {
            o = &kit::Button<BotonPrueba>(e, {.name = c.nombre, .scale = c.escala, .radius = c.radio, .box = c.caja})
                     .gameObject();
        });
        EXPECT_EQ(o->layer(), Capas::Botones);
        // At scale 0 every radius would measure zero, so that case is measured at 1.
        const float escala = c.escala.x > 0 ? c.escala.x : 1.f;
        if (auto* circulo = o->GetComponent<rt::CircleCollider2D>()) {
            EXPECT_NEAR(2 * circulo->radius * escala, c.ancho, 1e-4f);
        } else {
            EXPECT_NEAR(o->GetComponent<rt::BoxCollider2D>()->size.x * escala, c.ancho, 1e-4f);
        }
        // The thin box keeps its width of 2, but its height of 0.5 must have grown.
        if (auto* caja = o->GetComponent<rt::BoxCollider2D>()) {
            EXPECT_GE(caja->size.y * escala, kit::kMinTouch - 1e-4f);
        }
    }
}

TEST(SceneKitButton, AButtonStartingSwitchedOffHasItsBehaviourWhenSwitchedOn) {
    rt::testing::Harness h;
    rt::GameObject* o = nullptr;
    // Neither radius nor box is given, and a circle is still expected below.
    h.Build([&](rt::Engine& e) { o = &kit::Button<BotonPrueba>(e, {.name = "Oculto", .active = false}).gameObject(); });
    EXPECT_FALSE(o->activeSelf());
    o->SetActive(true);
    EXPECT_NE(o->GetComponent<BotonPrueba>(), nullptr);
    EXPECT_NE(o->GetComponent<rt::CircleCollider2D>(), nullptr);
}

}  // namespace
