// The camera's helpers: an object that follows the camera, and the zoom that moves the camera and its
// parallax layers to a target and size over its time and then tells its subscribers once.

#include <gtest/gtest.h>

#include "menu/HijoCamara.h"
#include "menu/Parallax.h"
#include "menu/Zoom.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;

// Both tests build a small scene through the harness and step it by chosen amounts, so each
// expectation falls at a known point of the motion. Build fills the captured pointers, which are
// null until it has run. The first test compares an object's screen position before and after the
// camera jumps. The second samples a zoom halfway, just past its end and again later, to tell
// blending, arrival and repeated notification apart.
TEST(HijoCamara, KeepsItsPlaceOnScreenWhileTheCameraMoves) {
    Harness h;
    rt::GameObject* camara = nullptr;
    rt::GameObject* hijo = nullptr;
    h.Build([&](rt::Engine& e) {
        camara = &tiko::kit::Camera(e);
        hijo = &tiko::kit::Empty(e, {.name = "Marco", .position = {6, 3.5f}});
        hijo->AddComponent<tiko::HijoCamara>();
    });
    h.Step();
    const rt::Vec2 antes = h.WorldToScreen(hijo->transform().position());
    camara->transform().SetPosition({40, 0, -10});
    h.Step();
    const rt::Vec2 despues = h.WorldToScreen(hijo->transform().position());
    EXPECT_NEAR(despues.x, antes.x, 0.01f);
    EXPECT_NEAR(despues.y, antes.y, 0.01f);
    // The offset is kept in world units: 6 to the right of a camera that began at x 0 becomes 40 +
    // 6 = 46.
    EXPECT_FLOAT_EQ(hijo->transform().position().x, 46.f);
}

TEST(Zoom, BlendsPositionAndSizeMovesTheLayersAndTellsOnceAtTheEnd) {
    Harness h;
    rt::GameObject* camara = nullptr;
    rt::GameObject* fondo = nullptr;
    tiko::Zoom* zoom = nullptr;
    h.Build([&](rt::Engine& e) {
        camara = &tiko::kit::Camera(e);
        fondo = &tiko::kit::Empty(e, {.name = "Lejos", .position = {0, 0, 5}});
        zoom = &camara->AddComponent<tiko::Zoom>();
        camara->AddComponent<tiko::Parallax>().layers = {{&fondo->transform(), 0.5f}};
    });
    h.Step();
    int avisos = 0;
    zoom->ZoomEndEvent.push_back([&] { ++avisos; });
    zoom->ZoomTime = 1.f;
    // The z of 99 must not reach the camera, which still has -10 at the end. Halfway, x is 2, y is
    // 1 and the size is 3.5, midway between 4.5 and 2.5.
    zoom->ZoomStart({4, 2, 99}, 2.5f);
    h.StepSeconds(0.5f);
    auto* cam = camara->GetComponent<rt::Camera>();
    EXPECT_NEAR(camara->transform().position().x, 2.f, 0.05f);
    EXPECT_NEAR(camara->transform().position().y, 1.f, 0.05f);
    EXPECT_NEAR(cam->orthographicSize, 3.5f, 0.05f);
    EXPECT_NEAR(fondo->transform().position().x, 1.f, 0.05f) << "half the camera's way";
    EXPECT_EQ(avisos, 0);
    // 0.5 + 0.6 s passes the one-second zoom, so position and size must now equal the target.
    h.StepSeconds(0.6f);
    EXPECT_EQ(camara->transform().position(), (rt::Vec3{4, 2, -10}));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.5f);
    EXPECT_NEAR(fondo->transform().position().x, 2.f, 1e-4f);
    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(zoom->Zooming());
    h.StepSeconds(0.5f);
    EXPECT_EQ(avisos, 1);
}

}  // namespace
