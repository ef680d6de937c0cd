#pragma once
// The base of everything drawn: sprites, text, particles. Draw order: sorting layer, then order within
// the layer, then depth (farther first), then creation. A renderer draws only while it is enabled and
// its object is active.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {

// One textured quad in the world: corners bottom-left, bottom-right, top-right, top-left of the picture.
struct RenderItem {
    uint32_t texture = 0;
    Rect uv{0, 0, 1, 1};  // normalised, origin top-left
    int textureWidth = 0, textureHeight = 0;
    Vec3 corners[4];
    Color tint;
    bool mirrored = false;  // the transform mirrors (negative scale): its back is the front
    int layer = 0;
    int order = 0;
    uint64_t serial = 0;
};

class Texture;

// Adds an item drawing a texture: its uv (within the whole picture) and corners are cut to the pieces
// the device keeps of the picture (empty margins go; a solid band is its own piece).
void AddTextured(const RenderItem& item, const Texture& texture, std::vector<RenderItem>& out);

class Renderer : public Component {
  public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // World-space box around what is drawn (empty box at the position when nothing is).
    virtual Bounds bounds() const = 0;
    // Adds this frame's quads. Called only while the renderer is enabled and its object active. `view`
    // is the world box the camera sees: a renderer wholly outside it adds nothing and, above all, does
    // not raster its picture, so a scene only pays for what a child can see.
    virtual void Collect(std::vector<RenderItem>& out, const Bounds& view) = 0;
    static bool Overlaps(const Bounds& a, const Bounds& b) {
        return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y;
    }

    void Attached() override;
    void Detached() override;

  protected:
    RenderItem MakeItem() const;  // layer, order and serial filled in
};

}  // namespace rt
