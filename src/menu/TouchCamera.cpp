/*
 * Turns one finger or the mouse into sideways camera movement, then lets a sequence glide the
 * camera to a chosen x. Update follows one pointer at a time and passes its positions to Press,
 * Drag and Release. Drag leaves a last speed behind, which Release uses to choose the target and
 * the glide uses as its pace. fingerId tells whether a drag is running, and _glide holds the one
 * current glide; clearing active ends both at the next Update.
 */
#include "menu/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "menu/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace tiko {

namespace {
constexpr float kDepth = 10.f;      // the world plane the finger moves, in front of the camera
constexpr float kThrowTime = 0.5f;  // seconds of the last speed added to the snap position
constexpr float kArrived = 0.01f;
}  // namespace

// Clears the shared pointer only while it still names this object, so a newer instance stays
// registered.
TouchCamera::~TouchCamera() {
    if (_instance == this) _instance = nullptr;
}

void TouchCamera::Awake() {
    _instance = this;
}

// The result depends on where the camera stands now: the same pixel gives another x after the
// camera moves.
float TouchCamera::WorldX(rt::Vec3 screen) const {
    const rt::Camera* cam = engine().mainCamera();
    if (!cam) return 0;
    return cam->ScreenToWorldPoint({screen.x, screen.y, kDepth}).x;
}

float TouchCamera::CameraX() const {
    return transform().position().x;
}

void TouchCamera::SetCameraX(float x) {
    rt::Vec3 p = transform().position();
    p.x = x;
    transform().SetPosition(p);
}

void TouchCamera::Update() {
    if (!active) {
        fingerId = -1;
        StopGlide();
        return;
    }
    const rt::Input& input = this->input();
    if (fingerId >= 0) {
        if (const rt::Touch* t = input.FindTouch(fingerId)) {
            if (t->phase == rt::TouchPhase::Ended || t->phase == rt::TouchPhase::Canceled)
                Release();
            else
                Drag({t->position.x, t->position.y, 0});
        } else if (input.GetMouseButton() || input.GetMouseButtonUp()) {
            // No touch has this id, but the mouse is in use. The frame in which the button goes up
            // still drags; the release follows on a later frame.
            Drag({input.mousePosition().x, input.mousePosition().y, 0});
        } else {
            // Also ends a drag whose touch vanished without an Ended or Canceled phase.
            Release();
        }
        return;
    }
    for (const rt::Touch& t : input.touches()) {
        if (t.phase != rt::TouchPhase::Began) continue;
        fingerId = t.fingerId;
        Press({t.position.x, t.position.y, 0});
        break;
    }
    if (fingerId < 0 && input.GetMouseButtonDown()) {
        fingerId = 0;
        Press({input.mousePosition().x, input.mousePosition().y, 0});
    }
}

void TouchCamera::Press(rt::Vec3 pressPosition) {
    dragPoint = WorldX(pressPosition);
    StopGlide();
}

void TouchCamera::Drag(rt::Vec3 dragPosition) {
    cameraPosition = transform().position();
    const float dt = time().deltaTime();
    maxMovement = maxSpeed * dt;
    const float w = WorldX(dragPosition);
    // dragPoint stays fixed, so a capped move is made up later. Pressed at 5 with the finger now
    // over 4.9, the camera wants +0.1; at 2 units per second and 0.02 s it gets 0.04.
    lastMovement = std::clamp(dragPoint - w, -maxMovement, maxMovement);
    // A frame with no time (a stopped clock) moves nothing and throws nothing.
    lastSpeed = dt > 0 ? lastMovement / dt : 0.f;
    SetCameraX(std::clamp(cameraPosition.x + lastMovement, minPosition, maxPosition));
}

void TouchCamera::Release() {
    fingerId = -1;
    if (!active) return;
    MenuManager* menu = MenuManager::Instance();
    float target = 0;
    // With the camera at 10 and a last speed of 2, the menu is asked about x = 11. If it gives no
    // position, the camera stays where it is.
    if (menu && menu->GetClosestPosition(CameraX() + lastSpeed * kThrowTime, target)) GoToPosition(target);
}

void TouchCamera::GoToOtherPosition(float targetPosition) {
    fingerId = -1;
    if (!active) return;
    // Forgets an earlier throw, so this glide starts from the lower speed bound.
    lastSpeed = 0;
    GoToPosition(targetPosition);
}

void TouchCamera::StopGlide() {
    if (_glide) StopSequence(_glide);
    _glide = {};
}

void TouchCamera::GoToPosition(float targetPosition) {
    // One target at a time: a second glide replaces the first.
    StopGlide();
    _glideTarget = targetPosition;
    _glideFirstStep = true;
    _glide =
        StartSequence(rt::Sequence()
                          .NextFrame()
                          .Do([this] {
                              float speed = std::fabs(lastSpeed);
                              // The lower bound is tested first: with the defaults, a throw of 2
                              // becomes 20 and is not cut back to maxSpeed.
                              if (speed < autoSpeed)
                                  speed = autoSpeed;
                              else if (speed > maxSpeed)
                                  speed = maxSpeed;
                              _glideSpeed = speed;
                              lastSpeed = 0;
                          })
                          .While([this] {
                              // Arrival is tested from the second step on; the last hundredth is
                              // closed by setting the target exactly.
                              if (!_glideFirstStep && std::fabs(CameraX() - _glideTarget) <= kArrived) {
                                  SetCameraX(_glideTarget);
                                  return false;
                              }
                              _glideFirstStep = false;
                              SetCameraX(rt::MoveTowards(CameraX(), _glideTarget, _glideSpeed * time().deltaTime()));
                              return true;
                          }));
}

}  // namespace tiko
