// SHA-1 through the page's digest library (js-sha1, from the npm registry: the browser's own SubtleCrypto
// answers only asynchronously, and a saved value is checked in the middle of a frame) and Base64
// through the browser's btoa.
#include <cstdlib>

#include "platform/Crypto.h"
#include "platform/backend/web/WebBrowser.h"

namespace rt {

std::array<uint8_t, 20> Sha1(std::string_view bytes) {
    std::array<uint8_t, 20> digest{};
    tw_sha1(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), digest.data());
    return digest;
}

std::string Base64Encode(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    char* text = tw_base64(data, static_cast<int>(size));
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace rt
