#pragma once
// Draws a sprite as a quad through the object's transform: turned about its vertical axis it narrows,
// and when its face is turned away from the camera it is not drawn (a card shows its other side).

#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace rt {

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void Collect(std::vector<RenderItem>& out) override;
    // The four world corners of the sprite (bottom-left, bottom-right, top-right, top-left).
    bool WorldCorners(Vec3 out[4]) const;
};

}  // namespace rt
