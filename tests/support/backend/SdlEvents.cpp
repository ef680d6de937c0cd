/*
 * Stands in for the display and the mouse: it picks SDL's offscreen video driver and queues a
 * left-button press followed by its release as ordinary SDL events.
 */
#include "support/backend/SdlEvents.h"

#include <SDL.h>
#include <stdlib.h>

namespace rt::testing {

void UseOffscreenVideo() {
    // Has to be set before SDL's video starts, which is when the driver is chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

namespace {
void PushButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}
}  // namespace

void PushMouseClick(int x, int y) {
    PushButton(true, x, y);
    PushButton(false, x, y);
}

}  // namespace rt::testing
