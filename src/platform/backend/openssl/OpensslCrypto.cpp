// SHA-1 and Base64 through OpenSSL's libcrypto (the EVP interface; the low-level SHA1 calls are
// deprecated in OpenSSL 3). Cannot fail in practice: should libcrypto refuse, Sha1 returns zeros.
#include <openssl/evp.h>

#include <algorithm>

#include "platform/Crypto.h"

namespace rt {

std::array<uint8_t, 20> Sha1(std::string_view bytes) {
    std::array<uint8_t, 20> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
        length != digest.size())
        digest.fill(0);
    return digest;
}

std::string Base64Encode(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    // EVP_EncodeBlock writes 4 characters per 3 bytes (padded) plus a terminating zero; it takes an
    // int length, so the input is encoded in blocks of a multiple of 3 bytes.
    constexpr size_t kBlock = 3 * (1 << 20);
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    std::string chunk;
    for (size_t offset = 0; offset < size; offset += kBlock) {
        const size_t n = std::min(kBlock, size - offset);
        chunk.resize((n + 2) / 3 * 4 + 1);
        const int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(chunk.data()), data + offset, static_cast<int>(n));
        out.append(chunk.data(), static_cast<size_t>(written));
    }
    return out;
}

}  // namespace rt
