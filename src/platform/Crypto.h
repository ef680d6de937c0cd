#pragma once
// Digests and encodings the game's saved data relies on. Implemented by the backend (libcrypto).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

std::array<uint8_t, 20> Sha1(std::string_view bytes);
// Standard Base64 with '=' padding.
std::string Base64Encode(const uint8_t* data, size_t size);
template <size_t N>
std::string Base64Encode(const std::array<uint8_t, N>& bytes) {
    return Base64Encode(bytes.data(), bytes.size());
}

}  // namespace rt
