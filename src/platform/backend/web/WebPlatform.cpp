// The platform the game runs on in a browser: the page's canvas, the browser's SVG pictures and fonts,
// Web Audio, the page's events and its storage. There is no headless browser run: a test drives a real
// page (tests/web).
#include "platform/Backend.h"
#include "platform/Store.h"
#include "platform/backend/web/WebAudioDevice.h"
#include "platform/backend/web/WebImageCodec.h"
#include "platform/backend/web/WebRenderDevice.h"
#include "platform/backend/web/WebSystemPort.h"
#include "platform/backend/web/WebTextRasterizer.h"

namespace rt {

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions&) {
    // The page sets the size (the canvas fills it) and whether it is full screen; the options' window
    // size and title are the desktop's.
    auto platform = std::make_unique<Platform>();
    platform->render = std::make_unique<WebRenderDevice>();
    platform->images = std::make_unique<WebImageCodec>();
    platform->text = std::make_unique<WebTextRasterizer>();
    platform->audio = WebAudioDevice::Open();
    platform->system = std::make_unique<WebSystemPort>();
    platform->openStore = OpenStore;  // the browser's storage (WebStore)
    return platform;
}

}  // namespace rt
