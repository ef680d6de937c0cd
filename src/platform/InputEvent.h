#pragma once
// One event from the device, as the backend reports it and the engine takes it in each frame.

#include "platform/Math.h"

namespace rt {

struct InputEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        MouseDown,  // primary button
        MouseMove,
        MouseUp,
        Back,  // Escape or the back key
        Quit,
        FocusLost,
        FocusGained,
        Resized,
        ToggleFullscreen,  // F11
        Screenshot,        // F12
    };
    Type type;
    int finger = 0;   // touch finger id (0 and up)
    Vec2 position{};  // pixels, bottom-left origin (Resized: new drawable width and height)
};

}  // namespace rt
