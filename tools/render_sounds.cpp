// Writes every clip of the sound bank as a 16-bit mono WAV file into a folder, so a person can
// listen to them, and prints a line per clip: length, peak, RMS and, for loops, the step across
// the seam (last sample to first) beside the largest step anywhere in the clip.
//
//   render_sounds OUT_DIR [NAME ...]

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/BancoSonidos.h"

namespace {

void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const rt::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);  // size of the format block
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);         // bytes per frame
    PutLittleEndian(out, 16, 2);        // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t s : clip.samples) PutLittleEndian(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out);
}

double Db(double value) {
    return value > 0.0 ? 20.0 * std::log10(value) : -200.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME ...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }

    tiko::BancoSonidos bank;
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names = bank.Nombres();

    std::printf("%-16s %8s %8s %8s %6s %10s\n", "clip", "seconds", "peak dB", "rms dB", "loop", "seam/max");
    size_t bytes = 0;
    int failures = 0;
    for (const std::string& name : names) {
        const rt::ClipRef clip = bank.Clip(name);
        if (!clip) {
            std::fprintf(stderr, "unknown clip %s\n", name.c_str());
            ++failures;
            continue;
        }
        const std::vector<int16_t>& s = clip->samples;
        double peak = 0.0, sum = 0.0;
        int maxStep = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i] / 32768.0));
            sum += (s[i] / 32768.0) * (s[i] / 32768.0);
            if (i > 0) maxStep = std::max(maxStep, std::abs(s[i] - s[i - 1]));
        }
        const double rms = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
        const bool loop = bank.EsBucle(name);
        char seam[32] = "-";
        if (loop && !s.empty()) std::snprintf(seam, sizeof seam, "%d/%d", std::abs(s.front() - s.back()), maxStep);
        std::printf("%-16s %8.3f %8.1f %8.1f %6s %10s\n", name.c_str(), clip->length(), Db(peak), Db(rms),
                    loop ? "yes" : "no", seam);
        bytes += s.size() * sizeof(int16_t);
        if (!WriteWav(folder / (name + ".wav"), *clip)) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            ++failures;
        }
    }
    std::printf("%zu clips, %.2f MB of samples\n", names.size(), static_cast<double>(bytes) / (1024.0 * 1024.0));
    for (const std::string& notice : bank.Avisos()) std::printf("notation: %s\n", notice.c_str());
    return failures == 0 && bank.Avisos().empty() ? 0 : 1;
}
