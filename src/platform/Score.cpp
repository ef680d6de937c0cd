#include "platform/Score.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

bool NearlyWhole(double value) {
    return std::fabs(value - std::round(value)) < 1e-6;
}

// Locale-free number parsing: "3", ".5", "1.25", "1/3".
bool ParseNumber(std::string_view text, double& out) {
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        double num = 0.0, den = 0.0;
        if (!ParseNumber(text.substr(0, slash), num) || !ParseNumber(text.substr(slash + 1), den) || den <= 0.0) {
            return false;
        }
        out = num / den;
        return true;
    }
    if (text.empty()) return false;
    double value = 0.0, scale = 0.0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale *= 0.1;
            }
        } else if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else {
            return false;
        }
    }
    out = value;
    return digits;
}

// "C4" → 60, "F#5" → 78, "Bb3" → 58, "69" → 69.
bool ParsePitch(std::string_view text, int& midi) {
    if (text.empty()) return false;
    if (text[0] >= '0' && text[0] <= '9') {
        double number = 0.0;
        if (!ParseNumber(text, number) || !NearlyWhole(number) || number > 127.0) return false;
        midi = static_cast<int>(number);
        return true;
    }
    static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(text[0] & ~0x20);
    if (letter < 'A' || letter > 'G') return false;
    int note = kSteps[letter - 'A'];
    size_t i = 1;
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) note += text[i] == '#' ? 1 : -1;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size()) return false;
    int octave = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        octave = octave * 10 + (text[i] - '0');
    }
    midi = (negative ? -octave : octave) * 12 + 12 + note;
    return midi >= 0 && midi <= 127;
}

// Calls fn for every word of the text; a bar line is a word of its own even when written against
// a note ("|C5"), as it easily is when lines of a tune are joined.
template <typename Fn>
void ForEachWord(std::string_view text, Fn&& fn) {
    const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && space(text[i])) ++i;
        if (i < text.size() && text[i] == '|') {
            fn(text.substr(i++, 1));
            continue;
        }
        size_t end = i;
        while (end < text.size() && !space(text[end]) && text[end] != '|') ++end;
        if (end > i) fn(text.substr(i, end - i));
        i = end;
    }
}

}  // namespace

size_t Score::Samples(int sampleRate) const {
    return SampleAt(Beats(), sampleRate);
}

size_t Score::SampleAt(double beat, int sampleRate) const {
    return static_cast<size_t>(std::llround(beat * 60.0 * sampleRate / tempo));
}

Track& Score::Melody(const Instrument& instrument, float gain, std::string_view notation) {
    Track& track = tracks.emplace_back();
    track.instrument = instrument;
    track.gain = gain;
    const std::string label = "track " + std::to_string(tracks.size() - 1);
    double beat = 0.0;
    double length = 1.0;
    ForEachWord(notation, [&](std::string_view word) {
        if (word == "|") {
            if (!NearlyWhole(beat / beatsPerBar)) {
                problems.push_back(label + ": bar line at beat " + std::to_string(beat));
            }
            return;
        }
        const size_t colon = word.find(':');
        const std::string_view head = word.substr(0, colon);
        if (colon != std::string_view::npos) {
            double parsed = 0.0;
            if (ParseNumber(word.substr(colon + 1), parsed) && parsed > 0.0) {
                length = parsed;
            } else {
                problems.push_back(label + ": bad length in '" + std::string(word) + "'");
            }
        }
        if (head != "r") {
            int chordIndex = 0;
            size_t start = 0;
            while (start <= head.size()) {
                const size_t plus = std::min(head.find('+', start), head.size());
                int midi = 0;
                if (ParsePitch(head.substr(start, plus - start), midi)) {
                    track.notes.push_back({beat, length, midi, 1.f, chordIndex++});
                } else {
                    problems.push_back(label + ": unknown note '" + std::string(word) + "'");
                }
                start = plus + 1;
            }
        }
        beat += length;
    });
    track.length = beat;
    if (std::fabs(beat - Beats()) > 1e-6) {
        problems.push_back(label + " lasts " + std::to_string(beat) + " beats, the piece " + std::to_string(Beats()));
    }
    return track;
}

Track& Score::Rhythm(float gain, double stepBeats, std::string_view pattern) {
    Track& track = tracks.emplace_back();
    track.gain = gain;
    track.drums = true;
    const std::string label = "track " + std::to_string(tracks.size() - 1);
    double beat = 0.0;
    for (char c : pattern) {
        if (c == ' ' || c == '\n' || c == '\t') continue;
        if (c == '|') {
            if (!NearlyWhole(beat / beatsPerBar)) {
                problems.push_back(label + ": bar line at beat " + std::to_string(beat));
            }
            continue;
        }
        if (c != '.' && c != '-') {
            const bool accent = c >= 'A' && c <= 'Z';
            int drum = -1;
            switch (c | 0x20) {
                case 'k':
                    drum = static_cast<int>(Drum::Kick);
                    break;
                case 's':
                    drum = static_cast<int>(Drum::Snare);
                    break;
                case 'h':
                    drum = static_cast<int>(Drum::Hat);
                    break;
                case 'x':
                    drum = static_cast<int>(Drum::Shaker);
                    break;
                case 'w':
                    drum = static_cast<int>(Drum::Wood);
                    break;
                case 't':
                    drum = static_cast<int>(Drum::Tick);
                    break;
                case 'c':
                    drum = static_cast<int>(Drum::Clap);
                    break;
                default:
                    break;
            }
            if (drum < 0) {
                problems.push_back(label + ": unknown hit '" + std::string(1, c) + "'");
            } else {
                track.notes.push_back({beat, stepBeats, drum, accent ? 1.f : 0.6f, 0});
            }
        }
        beat += stepBeats;
    }
    track.length = beat;
    if (std::fabs(beat - Beats()) > 1e-6) {
        problems.push_back(label + " lasts " + std::to_string(beat) + " beats, the piece " + std::to_string(Beats()));
    }
    return track;
}

}  // namespace rt
