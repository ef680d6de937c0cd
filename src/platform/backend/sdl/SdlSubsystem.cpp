#include "platform/backend/sdl/SdlSubsystem.h"

#include <SDL.h>

namespace rt {

SdlSubsystem::SdlSubsystem(uint32_t flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
}

}  // namespace rt
