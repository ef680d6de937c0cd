#pragma once
// Whether an OpenGL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)") is a rasterizer that draws
// with the CPU rather than a graphics device's driver. Includes no library header, so tests see it.

#include <string_view>

namespace rt {

bool IsSoftwareRasterizer(std::string_view glRenderer);

}  // namespace rt
