// Reads what a listener heard: the game's mixed output as written by SDL's disk audio driver
// (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw; 16-bit signed little-endian frames) and reports
//   - RMS and peak of every 100 ms window (with --windows), and their spread: the quietest, median
//     and loudest tenths of a second, the loudest peak, and samples at full scale (clipping);
//   - the share of the energy below 250 Hz (what a tablet's small speaker can barely play);
//   - dips: stretches of 30 ms or more at least 20 dB under the level around them (a loop that
//     restarts with a gap shows one at each restart);
//   - stops and starts: every place where the sound falls into silence or rises out of it, with how
//     long the fall or the rise took (a cut ticks; a fade takes a few hundredths of a second).
//
//   audio_report FILE [--rate 22050] [--channels 1] [--from S] [--to S] [--windows]

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kSilence = -70.0;  // dBFS: below this a stretch counts as silent

double Db(double power) {
    return power > 1e-30 ? 10.0 * std::log10(power) : -300.0;
}

// Mean power of samples [begin, end) (full scale = 1).
double Power(const std::vector<float>& s, size_t begin, size_t end) {
    end = std::min(end, s.size());
    if (end <= begin) return 0.0;
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    return sum / static_cast<double>(end - begin);
}

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * 3.14159265358979323846 / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Share of the energy below `hz`, over Hann-windowed frames of 4096 samples.
double ShareBelow(const std::vector<float>& s, int rate, double hz) {
    constexpr size_t kFrame = 4096;
    double low = 0.0, all = 0.0;
    std::vector<std::complex<double>> frame(kFrame);
    for (size_t start = 0; start + kFrame <= s.size(); start += kFrame / 2) {
        for (size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * i / (kFrame - 1));
            frame[i] = s[start + i] * hann;
        }
        Fft(frame);
        for (size_t k = 1; k < kFrame / 2; ++k) {  // DC left out
            const double e = std::norm(frame[k]);
            all += e;
            if (static_cast<double>(k) * rate / kFrame < hz) low += e;
        }
    }
    return all > 0 ? low / all : 0.0;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return -300.0;
    const size_t i = static_cast<size_t>(std::clamp(p, 0.0, 1.0) * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(i), v.end());
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [--rate 22050] [--channels 1] [--from S] [--to S] [--windows]\n", argv[0]);
        return 2;
    }
    int rate = 22050, channels = 1;
    double from = 0.0, to = -1.0;
    bool windows = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool value = i + 1 < argc;
        if (a == "--rate" && value) {
            rate = std::atoi(argv[++i]);
        } else if (a == "--channels" && value) {
            channels = std::atoi(argv[++i]);
        } else if (a == "--from" && value) {
            from = std::atof(argv[++i]);
        } else if (a == "--to" && value) {
            to = std::atof(argv[++i]);
        } else if (a == "--windows") {
            windows = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (rate <= 0 || channels <= 0) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Channels are mixed down: a listener hears them together.
    const size_t frames = bytes.size() / (2 * static_cast<size_t>(channels));
    const size_t first = std::min(frames, static_cast<size_t>(from * rate));
    const size_t last = to > 0 ? std::min(frames, static_cast<size_t>(to * rate)) : frames;
    std::vector<float> s;
    s.reserve(last > first ? last - first : 0);
    size_t clipped = 0;
    for (size_t f = first; f < last; ++f) {
        float sum = 0.f;
        for (int c = 0; c < channels; ++c) {
            const size_t at = (f * static_cast<size_t>(channels) + static_cast<size_t>(c)) * 2;
            const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                                                   (static_cast<uint16_t>(static_cast<uint8_t>(bytes[at + 1])) << 8));
            if (v >= 32767 || v <= -32768) ++clipped;
            sum += static_cast<float>(v) / 32768.f;
        }
        s.push_back(sum / static_cast<float>(channels));
    }
    std::printf("%s: %.1f s at %d Hz, %d channel(s), from %.1f s\n", argv[1], static_cast<double>(s.size()) / rate,
                rate, channels, from);
    if (s.empty()) return 1;

    // ---- 100 ms windows
    const size_t window = static_cast<size_t>(rate / 10);
    std::vector<double> rmsDb;
    double loudestPeak = 0.0;
    if (windows) std::printf("%8s %8s %8s\n", "second", "rms dB", "peak dB");
    for (size_t start = 0; start + window <= s.size(); start += window) {
        const double rms = Db(Power(s, start, start + window));
        float peak = 0.f;
        for (size_t i = start; i < start + window; ++i) peak = std::max(peak, std::fabs(s[i]));
        loudestPeak = std::max(loudestPeak, static_cast<double>(peak));
        if (rms > kSilence) rmsDb.push_back(rms);
        if (windows)
            std::printf("%8.1f %8.1f %8.1f\n", from + static_cast<double>(start) / rate, rms,
                        20.0 * std::log10(peak + 1e-12));
    }
    std::printf(
        "overall RMS %.1f dBFS; 100 ms windows (not silent: %zu): RMS 10%% %.1f, median %.1f, 90%% %.1f, "
        "loudest %.1f dBFS\n",
        Db(Power(s, 0, s.size())), rmsDb.size(), Percentile(rmsDb, 0.1), Percentile(rmsDb, 0.5), Percentile(rmsDb, 0.9),
        Percentile(rmsDb, 1.0));
    std::printf("loudest peak %.1f dBFS; samples at full scale: %zu\n", 20.0 * std::log10(loudestPeak + 1e-12),
                clipped);
    std::printf("energy below 250 Hz: %.0f %%\n", 100.0 * ShareBelow(s, rate, 250.0));

    // ---- dips and stops, on 10 ms blocks
    const size_t block = static_cast<size_t>(rate / 100);
    std::vector<double> level;
    for (size_t start = 0; start + block <= s.size(); start += block)
        level.push_back(Db(Power(s, start, start + block)));
    int dips = 0;
    for (size_t i = 0; i < level.size();) {
        // The level around: the median of the two seconds before this block.
        const size_t back = std::min<size_t>(i, 200);
        if (back < 50) {
            ++i;
            continue;
        }
        const double around = Percentile(
            std::vector<double>(level.begin() + static_cast<long>(i - back), level.begin() + static_cast<long>(i)),
            0.5);
        if (around < -50.0 || level[i] > around - 20.0) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < level.size() && level[end] <= around - 20.0) ++end;
        const bool resumes = end < level.size() && level[std::min(end + 5, level.size() - 1)] > around - 10.0;
        if (end - i >= 3 && resumes) {
            ++dips;
            double deepest = 0.0;
            for (size_t k = i; k < end; ++k) deepest = std::min(deepest, level[k]);
            std::printf("dip at %.2f s: %.0f ms, down to %.0f dBFS (around it %.0f dBFS)\n",
                        from + static_cast<double>(i) / 100.0, 10.0 * static_cast<double>(end - i), deepest, around);
        }
        i = end + 1;
    }
    std::printf("dips: %d\n", dips);
    // Stops and starts: sound falling into (or rising out of) at least 100 ms of silence, its level the
    // 200 ms on the sounding side. The fall is timed from 6 dB under that level to 40 dB under it.
    const size_t ms = static_cast<size_t>(rate / 1000);
    int stops = 0, starts = 0;
    for (size_t i = 20; i + 20 < level.size(); ++i) {
        const bool falls = level[i - 1] > kSilence && level[i] <= kSilence;
        const bool rises = level[i - 1] <= kSilence && level[i] > kSilence;
        if (!falls && !rises) continue;
        const size_t quietFrom = falls ? i : i - 10;
        if (std::any_of(level.begin() + static_cast<long>(quietFrom), level.begin() + static_cast<long>(quietFrom + 10),
                        [](double l) { return l > kSilence; }))
            continue;
        const double loud =
            falls ? Db(Power(s, (i - 20) * block, (i - 1) * block)) : Db(Power(s, (i + 1) * block, (i + 20) * block));
        if (loud < -50.0) continue;
        // 1 ms levels from the sounding side into the silent one.
        std::vector<double> steps;
        for (size_t k = 0; k < 21 * block / ms; ++k) {
            const size_t p = falls ? (i - 20) * block + k * ms : (i + 1) * block - (k + 1) * ms;
            steps.push_back(Db(Power(s, p, p + ms)));
        }
        size_t top = 0;  // just after the last millisecond still within 6 dB of the level
        for (size_t k = 0; k < steps.size(); ++k)
            if (steps[k] > loud - 6.0) top = k + 1;
        size_t bottom = top;
        while (bottom < steps.size() && steps[bottom] > loud - 40.0) ++bottom;
        (falls ? stops : starts) += 1;
        std::printf("%s at %.2f s: %s %.0f dBFS in %.0f ms\n", falls ? "stop" : "start",
                    from + static_cast<double>(i) / 100.0, falls ? "to silence from" : "from silence to", loud,
                    static_cast<double>(bottom - top));
    }
    std::printf("stops: %d, starts: %d\n", stops, starts);
    return 0;
}
