// The platform the game runs on: SDL2 with its image, font and mixer libraries.
//
// Headless it needs no display and no sound card: frames are drawn by SDL's software renderer into
// memory, pictures and text are made as in a window, and sound plays nothing. In a window it
// cannot do without a display: CreatePlatform then logs why and returns nullptr.
#include <SDL.h>

#include "platform/Backend.h"
#include "platform/NullBackend.h"
#include "platform/Store.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlImageCodec.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlSystemPort.h"
#include "platform/backend/sdl/SdlTextRasterizer.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace rt {

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options) {
    auto platform = std::make_unique<Platform>();
    if (options.headless) {
        // No SDL subsystem is started: the software renderer, surfaces, fonts and the performance
        // counter all work without one, and starting video would need a display.
        platform->render = SdlRenderDevice::CreateHeadless(options.width, options.height);
        if (!platform->render) return nullptr;
        platform->audio = std::make_unique<NullAudioDevice>();
        platform->system = std::make_unique<SdlSystemPort>(nullptr, options.width, options.height);
    } else {
        std::shared_ptr<SdlWindow> window =
            SdlWindow::Open(options.title, options.width, options.height, options.fullscreen, options.renderer);
        if (!window) return nullptr;
        std::unique_ptr<SdlRenderDevice> render = SdlRenderDevice::CreateForWindow(window);
        if (!render) return nullptr;
        platform->system = std::make_unique<SdlSystemPort>(window);
        platform->render = std::move(render);
        platform->audio = SdlAudioDevice::Open();
    }
    platform->images = std::make_unique<SdlImageCodec>();
    platform->text = std::make_unique<SdlTextRasterizer>();
    platform->openStore = OpenStore;  // the SQLite store (backend/sqlite)
    return platform;
}

}  // namespace rt
