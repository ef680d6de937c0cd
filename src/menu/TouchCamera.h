#pragma once
// Dragging the menu world sideways with one finger (or the mouse). The camera follows the finger with a
// speed limit; when the finger lifts, the menu's snap rule picks a stage (thrown a little further in the
// direction of the last movement) and the camera glides there. Only the camera's x changes.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace tiko {

class TouchCamera : public rt::Component {
  public:
    TouchCamera() = default;
    ~TouchCamera() override;
    TouchCamera(const TouchCamera&) = delete;
    TouchCamera& operator=(const TouchCamera&) = delete;

    static TouchCamera* Instance() { return _instance; }

    bool active = true;      // dragging and gliding allowed (the menu allows it only on the stages)
    float maxSpeed = 2.f;    // drag speed limit, world units per second; also the glide's upper bound
    float autoSpeed = 20.f;  // the glide's lower bound
    float maxMovement = 0;   // largest move allowed in the current frame
    float dragPoint = 0;     // world x under the finger when it touched down
    rt::Vec3 cameraPosition{};
    float lastMovement = 0;  // the camera's move in the last drag frame
    float lastSpeed = 0;     // lastMovement per second: the throw
    float minPosition = 0;
    float maxPosition = 100;
    int fingerId = -1;  // the touch being followed; -1 none; 0 also stands for the mouse

    // The three steps of a drag; positions are screen pixels.
    void Press(rt::Vec3 pressPosition);
    void Drag(rt::Vec3 dragPosition);
    void Release();
    // Glides to a camera x (the menu's arrows and pointers); nothing while dragging is not allowed.
    void GoToOtherPosition(float targetPosition);
    // The glide itself; a press, a new glide or switching off stops it.
    void GoToPosition(float targetPosition);
    void StopGlide();
    bool Gliding() const { return IsRunning(_glide); }

    void Awake() override;
    void Update() override;

  private:
    float WorldX(rt::Vec3 screen) const;
    float CameraX() const;
    void SetCameraX(float x);

    rt::SequenceHandle _glide;
    float _glideTarget = 0;
    float _glideSpeed = 0;
    bool _glideFirstStep = true;

    static inline TouchCamera* _instance = nullptr;
};

}  // namespace tiko
