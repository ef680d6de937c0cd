#pragma once
// What the window tests do to SDL itself: open windows without a display, and put a mouse click in
// SDL's event queue as the window system would, so it reaches the game through the backend's own
// event path.

namespace rt::testing {

// SDL's offscreen video driver: windows open, draw and take events with no display at all.
void UseOffscreenVideo();
// The primary button goes down and up at a window point (points from the top-left corner), both
// queued before the window is next polled: a touchpad tap, a quick click.
void PushMouseClick(int x, int y);

}  // namespace rt::testing
