#pragma once
// Turns the renderers of the scene into device draws: collects their quads, sorts them, projects them
// through the main camera and picks the cheapest device call for each. A quad that is still a rectangle
// on screen (turned about one axis, then in the view plane) is a rotated copy; anything else goes through
// triangles. A quad whose face is turned away from the camera is skipped.

#include <vector>

#include "platform/Math.h"
#include "platform/Renderer.h"

namespace rt {

class Camera;
class RenderDevice;

class RenderPipeline {
  public:
    struct Stats {
        int quads = 0, copies = 0, triangles = 0, culled = 0, backfaces = 0;
    };

    // Draws every collected item; returns what it did (for tests and benchmarks).
    Stats Draw(const std::vector<Renderer*>& renderers, const Camera* camera, RenderDevice& device);

    // Screen corners (pixels, top-left origin) of a world quad; false when it is behind the camera.
    static bool Project(const Mat4& viewProjection, int width, int height, const Vec3 world[4], Vec2 screen[4]);

  private:
    std::vector<RenderItem> items_;
    std::vector<const RenderItem*> order_;
};

}  // namespace rt
