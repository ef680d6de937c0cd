#include "platform/RenderPipeline.h"

#include <algorithm>
#include <cmath>

#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace rt {

bool RenderPipeline::Project(const Mat4& vp, int width, int height, const Vec3 world[4], Vec2 screen[4]) {
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = world[i];
        const float w = vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3);
        if (w <= 1e-5f) return false;
        const Vec3 ndc = vp.MultiplyPoint(p) / w;
        screen[i] = {(ndc.x + 1.f) * 0.5f * static_cast<float>(width),
                     (1.f - ndc.y) * 0.5f * static_cast<float>(height)};
    }
    return true;
}

RenderPipeline::Stats RenderPipeline::Draw(const std::vector<Renderer*>& renderers, const Camera* camera,
                                           RenderDevice& device) {
    Stats stats;
    items_.clear();
    if (!camera) return stats;
    // What the camera sees, in the world (with a margin); a perspective view is not cut.
    const Mat4 view = camera->worldToCamera();
    Bounds seen{{-1e9f, -1e9f, -1e9f}, {1e9f, 1e9f, 1e9f}};
    if (camera->orthographic) {
        const Mat4 toWorld = view.Inverse();
        const float hh = camera->halfHeight() * 1.05f, hw = hh * camera->aspect();
        const Vec3 first = toWorld.MultiplyPoint({-hw, -hh, 0});
        seen = {first, first};
        for (Vec3 corner : {Vec3{hw, -hh, 0}, Vec3{hw, hh, 0}, Vec3{-hw, hh, 0}})
            seen.Encapsulate(toWorld.MultiplyPoint(corner));
        seen.min.z = -1e9f;
        seen.max.z = 1e9f;
    }
    for (Renderer* r : renderers) {
        if (!r->isActiveAndEnabled()) continue;
        r->Collect(items_, seen);
    }
    const int width = device.width(), height = device.height();
    const Mat4 vp = camera->projection() * view;

    // Depth of each item's centre, for ordering within a layer and order (farther first).
    std::vector<float> depth(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const RenderItem& it = items_[i];
        depth[i] = view.MultiplyPoint((it.corners[0] + it.corners[2]) * 0.5f).z;
    }
    std::vector<size_t> idx(items_.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        const RenderItem &x = items_[a], &y = items_[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (depth[a] != depth[b]) return depth[a] > depth[b];
        return x.serial < y.serial;
    });

    for (size_t i : idx) {
        const RenderItem& it = items_[i];
        ++stats.quads;
        Vec2 s[4];
        if (!Project(vp, width, height, it.corners, s)) {
            ++stats.culled;
            continue;
        }
        float minX = s[0].x, maxX = s[0].x, minY = s[0].y, maxY = s[0].y;
        for (int k = 1; k < 4; ++k) {
            minX = std::min(minX, s[k].x);
            maxX = std::max(maxX, s[k].x);
            minY = std::min(minY, s[k].y);
            maxY = std::max(maxY, s[k].y);
        }
        if (maxX < 0 || minX > static_cast<float>(width) || maxY < 0 || minY > static_cast<float>(height) ||
            it.tint.a <= 0.002f) {
            ++stats.culled;
            continue;
        }
        const Vec2 e1 = s[1] - s[0];  // along the picture's width
        const Vec2 e2 = s[3] - s[0];  // along its height (upwards in the picture)
        const float cross = Vec2::Cross(e1, e2);
        // On a y-down screen a picture facing the camera winds clockwise (negative cross); a mirroring
        // transform flips that, and its back is then what faces us.
        const bool front = (cross < 0) != it.mirrored;
        if (!front || std::fabs(cross) < 1e-3f) {
            ++stats.backfaces;
            continue;
        }
        const float l1 = e1.Length(), l2 = e2.Length();
        const Vec2 far = s[1] + e2;
        const bool parallelogram = Vec2::Distance(far, s[2]) < 0.75f;
        const bool rectangle = parallelogram && std::fabs(Vec2::Dot(e1, e2)) <= 0.002f * l1 * l2;
        // Whole pixels: a source a hair off its texture's grid, or a copy a pixel off its source's size,
        // would send the device down its stretching path, many times slower than a plain copy.
        const Rect src{std::round(it.uv.x * static_cast<float>(it.textureWidth)),
                       std::round(it.uv.y * static_cast<float>(it.textureHeight)),
                       std::round(it.uv.w * static_cast<float>(it.textureWidth)),
                       std::round(it.uv.h * static_cast<float>(it.textureHeight))};
        if (rectangle) {
            bool flipX = false;
            Vec2 widthDir = e1;
            if (cross > 0) {  // mirrored on screen: copy flipped, turned by the other edge
                flipX = true;
                widthDir = -e1;
            }
            float angle = std::atan2(widthDir.y, widthDir.x) * kRad2Deg;
            bool flipY = false;
            // Upside down reads better as a half turn than as a flip; keep angles small for the fast copy.
            if (std::fabs(angle) < 0.01f) angle = 0;
            const Vec2 centre = (s[0] + s[2]) * 0.5f;
            Rect dst{centre.x - l1 * 0.5f, centre.y - l2 * 0.5f, l1, l2};
            if (angle == 0 && std::fabs(l1 - src.w) <= 1.5f && std::fabs(l2 - src.h) <= 1.5f)
                dst = {std::round(centre.x - src.w * 0.5f), std::round(centre.y - src.h * 0.5f), src.w, src.h};
            device.DrawCopy(it.texture, src, dst, angle, flipX, flipY, it.tint);
            ++stats.copies;
        } else {
            DeviceVertex v[4];
            const float u0 = it.uv.x, u1 = it.uv.x + it.uv.w, v0 = it.uv.y + it.uv.h, v1 = it.uv.y;
            const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
            for (int k = 0; k < 4; ++k) v[k] = {s[k].x, s[k].y, us[k], vs[k], it.tint};
            static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
            device.DrawTriangles(it.texture, v, 4, kIndices, 6);
            ++stats.triangles;
        }
    }
    return stats;
}

}  // namespace rt
