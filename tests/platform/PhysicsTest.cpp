// Physics queries the games' touch handling stands on: point overlap front-most first, 2D rays (and a
// ray straight into the screen), 3D rays through turned boxes, layer masks, and trigger contacts.

#include <gtest/gtest.h>

#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Physics3D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Gives each test an empty engine and a helper that adds one flat box per call, so a scene is made
// by calling Box several times before querying. The box carries a sprite because its sorting order
// is what ranks overlapping hits. The returned reference belongs to the engine and lets a test
// turn or scale the object afterwards; the queries then run with no step in between, so they must
// read the transform as it stands. Only the trigger test steps frames, since contacts are reported
// through component hooks.
struct PhysicsTest : ::testing::Test {
    Harness h;
    GameObject& Box(const std::string& name, Vec3 pos, Vec2 size, int layer = 0, int order = 0) {
        GameObject* o = nullptr;
        h.Build([&](Engine& e) {
            o = &e.CreateObject(name);
            o->transform().SetLocalPosition(pos);
            o->SetLayer(layer);
            o->AddComponent<BoxCollider2D>().size = size;
            o->AddComponent<SpriteRenderer>().sortingOrder = order;
        });
        return *o;
    }
};

TEST_F(PhysicsTest, OverlapPointFindsFrontMostFirstAndHonoursTheMask) {
    Box("Fondo", {0, 0, 0}, {4, 4}, 9, 0);
    Box("Boton", {0, 0, 0}, {1, 1}, 9, 5);
    // Has the highest sorting order at the same spot but lies on another layer, so it would come
    // first if the mask were ignored.
    Box("OtraCapa", {0, 0, 0}, {1, 1}, 3, 9);
    // The 9 is a layer number, not a pattern of bits. The point lies inside both boxes of that
    // layer, which reach 2 and 0.5 from the centre.
    auto hits = h.engine().physics2D().OverlapPointAll({0.2f, 0.2f}, LayerMask(9));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject().name(), "Boton");
    EXPECT_EQ(hits[1]->gameObject().name(), "Fondo");
    // At 1.5 the point is outside the small box but still inside the large one.
    EXPECT_TRUE(h.engine().physics2D().OverlapPointAll({1.5f, 1.5f}, LayerMask(9)).size() == 1);
    EXPECT_TRUE(h.engine().physics2D().OverlapPointAll({3.f, 3.f}).empty());
}

TEST_F(PhysicsTest, RotatedAndScaledBoxesAndCirclesAreHitWhereTheyAre) {
    GameObject& turned = Box("Girada", {2, 0, 0}, {2, 0.2f});
    // The box now covers x from 1.9 to 2.1 and y from -1 to 1. Unturned it would cover x from 1 to
    // 3, so both checks below would give the opposite result.
    turned.transform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    auto& phys = h.engine().physics2D();
    EXPECT_NE(phys.OverlapPoint({2.f, 0.8f}), nullptr);
    EXPECT_EQ(phys.OverlapPoint({2.8f, 0.f}), nullptr);
    h.Build([&](Engine& e) {
        GameObject& c = e.CreateObject("Circulo");
        c.transform().SetLocalPosition({-3, 0, 0});
        // The scale doubles the radius to 1, so the circle reaches from x = -4 to -2 and the two
        // points fall 0.1 inside and 0.1 outside its edge.
        c.transform().SetLocalScale({2, 2, 1});
        c.AddComponent<CircleCollider2D>().radius = 0.5f;
    });
    EXPECT_NE(phys.OverlapPoint({-3.9f, 0}), nullptr);
    EXPECT_EQ(phys.OverlapPoint({-4.1f, 0}), nullptr);
}

TEST_F(PhysicsTest, ABoxScaledToNothingContainsNoPoint) {
    // A closed panel scaled to zero must not catch the taps meant for what lies under it.
    GameObject& closed = Box("PanelCerrado", {0, 0, 0}, {4, 4});
    closed.transform().SetLocalScale({0, 0, 1});
    // The box's own centre is the hardest case: with a scale of zero the world point can't be
    // divided back into the box's space, and its offset from the centre is zero too.
    EXPECT_EQ(h.engine().physics2D().OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(h.engine().physics2D().OverlapPoint({3, 3}), nullptr);
    // A ray without direction is a point test, so it must refuse the collapsed box in the same
    // way.
    EXPECT_FALSE(h.engine().physics2D().Raycast({0, 0}, {0, 0}, 20));
}

TEST_F(PhysicsTest, RaysHitTheNearestAndAZeroDirectionTestsThePoint) {
    Box("Cerca", {2, 0, 0}, {1, 1});
    Box("Lejos", {5, 0, 0}, {1, 1});
    auto& phys = h.engine().physics2D();
    RaycastHit2D hit = phys.Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Cerca");
    // Distance runs to the near edge, not the centre: 2 - 0.5 = 1.5. That is also why the ray of
    // length 1 below finds nothing.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_FALSE(phys.Raycast({0, 0}, {1, 0}, 1.f));
    EXPECT_EQ(phys.RaycastAll({0, 0}, {1, 0}, 20).size(), 2u);
    // A camera ray straight into an orthographic screen has no direction in the plane.
    ASSERT_TRUE(phys.Raycast({5.2f, 0.1f}, {0, 0}, 20));
    // The far box covers x from 4.5 to 5.5, so 5.2 is inside it, while 3.5 falls in the gap after
    // the near box ends at 2.5.
    EXPECT_EQ(phys.Raycast({5.2f, 0.1f}, {0, 0}, 20).collider->gameObject().name(), "Lejos");
    EXPECT_FALSE(phys.Raycast({3.5f, 0.f}, {0, 0}, 20));
}

TEST_F(PhysicsTest, CameraRayHitsATurnedCardBoxAndMissesBesideIt) {
    h.Build([&](Engine& e) {
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        GameObject& card = e.CreateObject("Carta");
        card.transform().SetLocalPosition({1, 1, 0});
        card.transform().SetLocalEulerAngles({0, 60, 0});  // half turned: narrower on screen
        card.AddComponent<BoxCollider>().size = {2, 2, 0.1f};
    });
    const Camera* cam = h.engine().mainCamera();
    // Goes from world to screen and back to a ray, so the test covers the camera's projection as
    // well as the box, the way a tap would.
    auto rayAt = [&](Vec2 world) { return cam->ScreenPointToRay(cam->WorldToScreenPoint({world, 0}).xy()); };
    // Turned by 60 degrees, the card's half width of 1 shrinks to about 0.5 around x = 1, so it
    // covers roughly 0.5 to 1.5. Unturned it would reach x = 2 and the 1.8 ray below would hit.
    EXPECT_TRUE(h.engine().physics3D().Raycast(rayAt({1.4f, 1.5f}), 20));
    EXPECT_FALSE(h.engine().physics3D().Raycast(rayAt({1.8f, 1.5f}), 20));  // cos 60 = half as wide
    // The same ray that hit above, cut to 5 units, while the card is about 10 from the camera.
    EXPECT_FALSE(h.engine().physics3D().Raycast(rayAt({1.4f, 1.5f}), 5));   // too short to reach
}

TEST_F(PhysicsTest, ADepthBoxScaledToNothingIsNeverHit) {
    // A button waiting to pop in on a panel must not catch camera rays anywhere, least of all at the
    // world's centre.
    GameObject* boton = nullptr;
    h.Build([&](Engine& e) {
        boton = &e.CreateObject("BotonOculto");
        boton->transform().SetLocalPosition({0, -3, 0});
        boton->transform().SetLocalScale({0, 0, 1});
        boton->AddComponent<BoxCollider>().size = {1.3f, 1.3f, 0.2f};
    });
    // One ray passes through the world's centre and the other through the button's own position,
    // the two places where a collapsed box could wrongly appear.
    for (Vec3 origen : {Vec3{0, 0, -10}, Vec3{0, -3, -10}})
        EXPECT_FALSE(h.engine().physics3D().Raycast({origen, {0, 0, 1}}, 20)) << origen.y;
    boton->transform().SetLocalScale({1, 1, 1});
    // The second ray again, now with the scale restored: the misses above came from the scale and
    // not from a ray that was badly aimed.
    EXPECT_TRUE(h.engine().physics3D().Raycast({{0, -3, -10}, {0, 0, 1}}, 20));
}

TEST_F(PhysicsTest, TriggerEnterIsReportedOnceWhenAContactBegins) {
    struct Counter : Component {
        int enters = 0;
        std::string last;
        void OnTriggerEnter2D(Collider2D& other) override {
            ++enters;
            last = other.gameObject().name();
        }
    };
    Counter* bird = nullptr;
    Counter* nest = nullptr;
    GameObject* birdObj = nullptr;
    h.Build([&](Engine& e) {
        birdObj = &e.CreateObject("Pajaro");
        birdObj->transform().SetLocalPosition({-5, 0, 0});
        birdObj->AddComponent<CircleCollider2D>().isTrigger = true;
        // Only the bird has a body and only its collider is a trigger, yet both sides must receive
        // the call.
        birdObj->AddComponent<Rigidbody2D>();
        bird = &birdObj->AddComponent<Counter>();
        GameObject& n = e.CreateObject("Nido");
        n.AddComponent<BoxCollider2D>().size = {2, 1};
        nest = &n.AddComponent<Counter>();
    });
    h.Step();
    EXPECT_EQ(bird->enters, 0);
    // The bird's centre is now inside the nest, which covers x from -1 to 1. Three steps in
    // contact must still count as a single enter.
    birdObj->transform().SetLocalPosition({-0.5f, 0, 0});
    h.Step(3);
    EXPECT_EQ(bird->enters, 1);
    EXPECT_EQ(bird->last, "Nido");
    EXPECT_EQ(nest->enters, 1);
    EXPECT_TRUE(h.engine().physics2D().IsTouching(*birdObj->GetComponent<Collider2D>(),
                                                  *h.Find("Nido")->GetComponent<Collider2D>()));
    birdObj->transform().SetLocalPosition({-5, 0, 0});
    // A frame spent apart is needed for the contact to end; without this step the engine would
    // never see the bird leave, and its return would not count as a new enter.
    h.Step();
    birdObj->transform().SetLocalPosition({0, 0, 0});
    h.Step();
    EXPECT_EQ(bird->enters, 2);
}

}  // namespace
