#include "platform/backend/sdl/SoftwareRasterizer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rt {

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string name(glRenderer);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Mesa's (llvmpipe, softpipe, the old swrast), Google's, and Windows' stand-in without a driver.
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace rt
