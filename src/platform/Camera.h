#pragma once
// The view onto the world. Orthographic by default with a half-height of 4.5 world units, so a
// 16:9 screen shows 16 x 9 units, the size the scenes are laid out for. Wider screens show more width;
// a screen narrower than `narrowestAspect` (a phone held upright, a tall window) still shows that
// shape's whole width, and more height above and below, where the background colour shows beyond the
// scene. The camera looks along +z from its object's position; its object's rotation turns the view.

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {

class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 4.5f;  // half the visible height, in world units
    float fieldOfView = 60.f;       // vertical, degrees, when not orthographic
    float nearClip = 0.3f;
    float farClip = 1000.f;
    Color backgroundColor = Color::Hex("#bde0fe");
    float narrowestAspect = 4.f / 3.f;  // the narrowest shape whose width is always shown whole

    // The half-height actually shown: orthographicSize (or the field of view's), grown on a screen
    // narrower than narrowestAspect so that the view keeps that shape's width.
    float halfHeight() const;
    float halfWidth() const { return halfHeight() * aspect(); }
    // How much the half-height grows on this screen (1 unless it is narrower than narrowestAspect).
    float heightGrowth() const { return HeightGrowth(aspect(), narrowestAspect); }
    static float HeightGrowth(float aspect, float narrowestAspect = 4.f / 3.f) {
        return aspect > 0 && aspect < narrowestAspect ? narrowestAspect / aspect : 1.f;
    }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Mat4 worldToCamera() const;  // view space: x right, y up, z forward (depth)
    Mat4 projection() const;     // view space to normalised device coordinates (-1..1)
    // World point to screen pixels (bottom-left origin); z of the result is the depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels (bottom-left origin) plus a depth in front of the camera, to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // Visible world width and height at the camera's depth (orthographic) or at a given depth, as shown.
    float visibleHeight(float depth = 10.f) const;
    float visibleWidth(float depth = 10.f) const { return visibleHeight(depth) * aspect(); }

    void Attached() override;
    void Detached() override;
};

}  // namespace rt
