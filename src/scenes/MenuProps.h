#pragma once
// The life of the menu world: Tiko on the main screen, who laughs when tapped and hums when the child
// waits; the critters that cross the main screen and the clouds that drift over it; and on every stage
// props that answer a tap with a motion and a sound, with a Tiko of the stage walking, eating, riding
// and blowing bubbles. Built into the menu scene once its screens and stages stand.

namespace rt {
class Engine;
}

namespace tiko {

void BuildMenuProps(rt::Engine& engine);

}  // namespace tiko
