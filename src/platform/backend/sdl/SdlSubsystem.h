#pragma once
// Holds SDL subsystems (video, audio, events) initialised for as long as it lives. SDL counts
// these per subsystem, so each part of the backend holds what it uses and the last one to go
// shuts the subsystem down.

#include <cstdint>

namespace rt {

class SdlSubsystem {
  public:
    explicit SdlSubsystem(uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    // False when SDL refused (no display, no sound card); SDL_GetError says why.
    bool ok() const { return ok_; }
    // Lets go of the subsystem without shutting it down: it stays up until the process ends.
    void Abandon() { ok_ = false; }

  private:
    uint32_t flags_;
    bool ok_;
};

}  // namespace rt
