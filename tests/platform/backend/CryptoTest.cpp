// SHA-1 and Base64 against published vectors (FIPS 180 examples, RFC 4648 section 10).
#include <gtest/gtest.h>

#include <string>

#include "platform/Crypto.h"

namespace {

// Checks SHA-1 digests and Base64 text against fixed strings. Digests are first spelled as 40
// lower-case hex digits, high half of each byte first, so 0xa9 reads "a9"; the last test instead
// passes a digest straight to the Base64 encoder.
std::string Hex(const std::array<uint8_t, 20>& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

TEST(Sha1, KnownVectors) {
    struct Case {
        std::string input, hex;
    };
    // The 56-byte input needs a second 64-byte block, as the end marker and 8-byte length bring it
    // to 65. The input holding a zero byte gives its length, or the string would end at "a".
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(rt::Sha1(c.input)), c.hex) << "input of " << c.input.size() << " bytes";
}

TEST(Base64, PaddingCases) {
    // One byte left over after groups of three gives two pads, two give one.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},  // the two high symbols and a zero byte
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(rt::Base64Encode(reinterpret_cast<const uint8_t*>(input.data()), input.size()), expected)
            << "input '" << input << "'";
    }
}

TEST(Base64, EncodesADigestToTwentyEightCharacters) {
    // The saved-data checks store Base64 of a SHA-1: 20 bytes give 27 symbols and one pad.
    EXPECT_EQ(rt::Base64Encode(rt::Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

}  // namespace
