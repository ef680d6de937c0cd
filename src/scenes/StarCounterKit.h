#pragma once
// The star counter as every scene that shows one places it (the menu's stages, the sticker album): the
// frame "MarcoEstrellas" with its number, the eight stars that fly in and their sparkles, and the burst
// when the count starts.

#include "platform/Math.h"
#include "scenes/SceneKit.h"

namespace rt {
class Engine;
class GameObject;
}  // namespace rt

namespace tiko {

struct StarCounterParams {
    rt::Vec3 position{};
    float scale = 0.95f;
    rt::GameObject* parent = nullptr;
    kit::Edge edge = kit::Edge::None;
    float edgeDistance = 0;
};
rt::GameObject& BuildStarCounter(rt::Engine& e, const StarCounterParams& p);

}  // namespace tiko
