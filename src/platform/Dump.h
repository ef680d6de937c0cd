#pragma once
// The state of a running game as JSON, for scripts and QA: the scene, the game time, every active
// object (name, tag, layer, rectangle on screen in pixels from the top-left, a label's text, the picture
// a sprite shows), the
// whole persistent store, and the audio (sources playing now; one-shots since the previous dump).

#include <string>

#include "platform/Math.h"

namespace rt {

class Engine;
class GameObject;

std::string DumpJson(Engine& engine);

// Where an object is on screen (pixels, origin bottom-left): the centre of its 2D collider, else of its
// 3D box, else of its renderer, else its position. This is where a finger would tap it.
Vec2 ObjectScreenPoint(Engine& engine, GameObject& object);

}  // namespace rt
