#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace rt {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// Falls to zero aim this far below zero (as a share of where they start) and stop on crossing it,
// so they reach true silence at their stated time instead of creeping towards it for ever.
constexpr float kUndershoot = 0.02f;
constexpr float kLnUndershoot = 3.9318256327243257f;  // ln((1 + kUndershoot) / kUndershoot)
constexpr float kSemitoneLn = 0.05776226504666211f;   // ln(2) / 12

// Oscillator phases are 32-bit fixed-point turns: adding wraps around for free.
constexpr float kTurn = 1.f / 4294967296.f;

// sin(2 pi x) for x in [-0.5, 0.5]: folded onto a quarter wave, then a polynomial accurate to about
// 1e-4. Branch-free, so the compiler runs it four samples at a time; std::sin would be several times
// slower, and a whole bank of music is rendered at start-up.
inline float SineTurn(float x) {
    const float a = std::fabs(x);
    const float z = std::copysign(std::min(a, 0.5f - a), x) * kTwoPi;
    const float z2 = z * z;
    return z * (1.f + z2 * (-1.f / 6.f + z2 * (1.f / 120.f + z2 * (-1.f / 5040.f))));
}

// sin(2 pi t) for t in [0, 1).
inline float Sine01(float t) {
    return SineTurn(t < 0.5f ? t : t - 1.f);
}

inline float SinePhase(uint32_t p) {
    return SineTurn(static_cast<float>(static_cast<int32_t>(p)) * kTurn);
}

inline float TrianglePhase(uint32_t p) {
    return 1.f - 4.f * std::fabs(static_cast<float>(static_cast<int32_t>(p - 0x40000000u)) * kTurn);
}

// max() as arithmetic: unlike std::max it leaves no branch for the optimizer to keep, so the loops
// below still run four samples at a time under strict floating-point rules.
inline float SmoothMax(float a, float b) {
    return 0.5f * (a + b + std::fabs(a - b));
}

// Smooths the jump of a saw or pulse edge over one sample, which keeps high notes free of aliasing:
// -(1 - t/dt)^2 just after the edge, (1 + (t - 1)/dt)^2 just before it.
inline float PolyBlep(float t, float invDt) {
    const float after = SmoothMax(0.f, 1.f - t * invDt);
    const float before = SmoothMax(0.f, 1.f + (t - 1.f) * invDt);
    return before * before - after * after;
}

inline float PhaseToUnit(uint32_t p) {
    return static_cast<float>(static_cast<int32_t>(p >> 8)) * (1.f / 16777216.f);
}

inline float SawWave(uint32_t p, float invDt) {
    const float t = PhaseToUnit(p);
    return 2.f * t - 1.f - PolyBlep(t, invDt);
}

// `down` is the phase offset of the falling edge, (1 - width) of a turn.
inline float PulseWave(uint32_t p, uint32_t down, float invDt, float width) {
    const float t = PhaseToUnit(p);
    const float level = std::copysign(1.f, width - t);
    // Less the pulse's mean, so a thin pulse does not thump when its envelope moves.
    return level + PolyBlep(t, invDt) - PolyBlep(PhaseToUnit(p + down), invDt) - (2.f * width - 1.f);
}

float DecayCoefficient(float seconds, int rate) {
    const float samples = std::max(1.f, seconds * static_cast<float>(rate));
    return std::exp(-kLnUndershoot / samples);
}

// Envelope and oscillators work on blocks of this many samples, each stage a tight loop.
constexpr size_t kBlock = 64;

// The envelope of one voice. Its falls are computed in closed form over a block (level - target
// shrinks by a fixed power per sample), so no sample waits on the one before it.
class EnvelopeRun {
  public:
    EnvelopeRun(const Envelope& e, int rate, size_t holdSamples)
        : _sustain(std::clamp(e.sustain, 0.f, 1.f)),
          _attackStep(1.f / std::max(1.f, e.attack * static_cast<float>(rate))),
          _holdLeft(holdSamples) {
        Powers(DecayCoefficient(e.decay, rate), _decayPow);
        Powers(DecayCoefficient(e.release, rate), _releasePow);
    }

    bool Done() const { return _stage == Stage::Done; }

    // Fills up to n ≤ kBlock levels; returns how many, fewer once the envelope has ended.
    size_t Fill(float* out, size_t n) {
        size_t k = 0;
        while (k < n && _stage != Stage::Done) {
            if (_holdLeft == 0 && _stage != Stage::Release) {
                _stage = Stage::Release;
                _target = -kUndershoot * std::max(_level, 1e-4f);
            }
            size_t span = n - k;
            if (_stage != Stage::Release) span = std::min(span, _holdLeft);
            size_t m = 0;
            if (_stage == Stage::Attack) {
                const size_t toTop = static_cast<size_t>(std::ceil((1.f - _level) / _attackStep));
                m = std::min(span, std::max<size_t>(1, toTop));
                for (size_t j = 0; j < m; ++j)
                    out[k + j] = std::min(1.f, _level + _attackStep * static_cast<float>(j + 1));
                _level = out[k + m - 1];
                if (_level >= 1.f) {
                    _stage = Stage::Decay;
                    _target = _sustain > 0.f ? _sustain : -kUndershoot;
                }
            } else {
                const float* pow = _stage == Stage::Decay ? _decayPow : _releasePow;
                const float target = _target;
                const float distance = _level - target;
                m = span;
                for (size_t j = 0; j < m; ++j) out[k + j] = target + distance * pow[j + 1];
                if (out[k + m - 1] <= 0.f) {
                    // The fall crossed zero in this block: end on the first silent sample.
                    size_t j = 0;
                    while (out[k + j] > 0.f) ++j;
                    out[k + j] = 0.f;
                    m = j + 1;
                    _level = 0.f;
                    _stage = Stage::Done;
                } else {
                    _level = out[k + m - 1];
                }
            }
            if (_stage != Stage::Release && _stage != Stage::Done) _holdLeft -= m;
            k += m;
        }
        return k;
    }

  private:
    enum class Stage { Attack, Decay, Release, Done };
    static void Powers(float coef, float* pow) {
        pow[0] = 1.f;
        for (size_t j = 1; j <= kBlock; ++j) pow[j] = pow[j - 1] * coef;
    }

    float _sustain;
    float _attackStep;
    size_t _holdLeft;
    float _decayPow[kBlock + 1];
    float _releasePow[kBlock + 1];
    Stage _stage = Stage::Attack;
    float _level = 0.f;
    float _target = 0.f;
};

// Walks a curve one sample at a time, moving between points on a log scale (even steps in pitch).
class CurveWalker {
  public:
    CurveWalker(const Curve& curve, int rate) : _curve(curve), _rate(rate) {
        if (_curve.empty()) {
            _value = 0.f;
            _left = std::numeric_limits<size_t>::max();
        } else {
            _value = _curve[0].value;
            _target = _value;
            _left = Samples(0.0, _curve[0].time);
        }
    }

    float Next() {
        while (_left == 0) Advance();
        const float out = _value;
        --_left;
        _value = _left == 0 ? _target : _value * _ratio;
        return out;
    }

    void Fill(float* out, size_t n) {
        for (size_t k = 0; k < n; ++k) out[k] = Next();
    }
    bool Constant() const { return _curve.size() <= 1; }

    float Max() const {
        float m = 0.f;
        for (const CurvePoint& p : _curve) m = std::max(m, p.value);
        return m;
    }

  private:
    size_t Samples(double from, double to) const {
        return static_cast<size_t>(std::max(0.0, std::round((to - from) * _rate)));
    }
    void Advance() {
        if (_next >= _curve.size()) {
            _ratio = 1.f;
            _left = std::numeric_limits<size_t>::max();
            return;
        }
        const CurvePoint& from = _curve[_next - 1];
        const CurvePoint& to = _curve[_next];
        ++_next;
        _value = from.value;
        _target = to.value;
        _left = Samples(from.time, to.time);
        if (_left > 0 && from.value > 0.f && to.value > 0.f) {
            _ratio = static_cast<float>(std::pow(static_cast<double>(to.value) / from.value, 1.0 / _left));
        } else {
            _ratio = 1.f;
            _value = to.value;
        }
    }

    const Curve& _curve;
    int _rate;
    size_t _next = 1;
    size_t _left = 0;
    float _value = 0.f;
    float _target = 0.f;
    float _ratio = 1.f;
};

// Topology-preserving state-variable filter: stable while its frequency moves, as sweeps need.
struct Svf {
    float k = 1.f, a1 = 0.f, a2 = 0.f, a3 = 0.f;
    float ic1 = 0.f, ic2 = 0.f;
    float low = 0.f, band = 0.f, high = 0.f;

    void Set(float hz, float q, int rate) {
        const float nyquistSafe = 0.45f * static_cast<float>(rate);
        const float g = std::tan(3.14159265f * std::clamp(hz, 10.f, nyquistSafe) / static_cast<float>(rate));
        k = 1.f / std::max(q, 0.05f);
        a1 = 1.f / (1.f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    void Process(float v0) {
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.f * v1 - ic1;
        ic2 = 2.f * v2 - ic2;
        low = v2;
        band = v1;
        high = v0 - k * v1 - v2;
    }
    // Band output scaled to unit gain at the centre.
    float Band() const { return k * band; }
    float Output(FilterMode mode) const {
        switch (mode) {
            case FilterMode::LowPass:
                return low;
            case FilterMode::BandPass:
                return Band();
            case FilterMode::HighPass:
                return high;
        }
        return 0.f;
    }
};

// Filter coefficients are refreshed every this many samples while a filter sweeps.
constexpr size_t kControlBlock = 16;

bool NearlyWhole(double value) {
    return std::fabs(value - std::round(value)) < 1e-6;
}

// Turns a buffer into the repeats of its echo, in place: the input delayed, each repeat `feedback`
// times the last and a little darker (a two-tap average), as an echo off a far wall is. Worked out
// one delay's length at a time, each stretch reading only the one before it, so the loop runs four
// samples at a time and needs no second full-length buffer.
void EchoInPlace(std::vector<float>& buffer, size_t delay, float feedback) {
    const size_t n = buffer.size();
    if (delay < 1 || delay >= n) {
        std::fill(buffer.begin(), buffer.end(), 0.f);
        return;
    }
    // What entered the delay over the previous stretch, with the sample before it at [0].
    std::vector<float> fedBefore(delay + 1, 0.f), fedNow(delay + 1, 0.f);
    for (size_t start = 0; start < n; start += delay) {
        const size_t length = std::min(delay, n - start);
        float* io = buffer.data() + start;
        const float* before = fedBefore.data();
        float* now = fedNow.data();
        for (size_t j = 0; j < length; ++j) {
            const float repeat = 0.5f * (before[j + 1] + before[j]);
            now[j + 1] = io[j] + feedback * repeat;
            io[j] = repeat;
        }
        fedNow[0] = fedBefore[delay];
        fedBefore.swap(fedNow);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rendering

Synth::Synth(int sampleRate, double seconds)
    : _rate(std::max(1, sampleRate)), _samples(static_cast<size_t>(std::max(0.0, seconds) * _rate + 0.5), 0.f) {}

size_t Synth::SampleOf(double seconds) const {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * _rate)));
}

double Synth::MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
float Synth::DbToGain(float db) {
    return std::pow(10.f, db / 20.f);
}

void Synth::Tone(double at, double hold, float hz, const Instrument& instrument, float gain) {
    Tone(at, hold, Curve{{0.f, hz}}, instrument, gain);
}

void Synth::Note(double at, double hold, double midi, const Instrument& instrument, float gain) {
    const float hz = static_cast<float>(MidiToHz(midi));
    if (instrument.glide != 0.f) {
        const float from = hz * std::exp(instrument.glide * kSemitoneLn);
        Tone(at, hold, Curve{{0.f, from}, {instrument.glideTime, hz}}, instrument, gain);
    } else {
        Tone(at, hold, Curve{{0.f, hz}}, instrument, gain);
    }
}

void Synth::Tone(double at, double hold, const Curve& pitch, const Instrument& ins, float gain) {
    const size_t start = SampleOf(at);
    if (start >= _samples.size() || pitch.empty()) return;
    const float rate = static_cast<float>(_rate);
    const float invRate = 1.f / rate;

    EnvelopeRun envelope(ins.envelope, _rate, SampleOf(hold));
    CurveWalker walker(pitch, _rate);
    NoiseSource noise(static_cast<uint32_t>(start) ^ 0xA5A5u);

    // A partial at or above the Nyquist frequency would fold back as a stray tone: leave it out.
    const float partialLevel = walker.Max() * ins.partialRatio < 0.45f * rate ? ins.partialLevel : 0.f;
    const float partialCoef = partialLevel > 0.f ? std::exp(-1.f / std::max(1.f, ins.partialDecay * rate)) : 0.f;
    const float partialCoefBlock = std::pow(partialCoef, static_cast<float>(kBlock));
    // A whole-number partial (an octave, a twelfth) simply runs at a multiple of the tone's phase.
    const uint32_t wholeRatio = ins.partialRatio >= 1.f && ins.partialRatio == std::floor(ins.partialRatio)
                                    ? static_cast<uint32_t>(ins.partialRatio)
                                    : 0u;
    float partialAmp = partialLevel;
    const bool chorus = ins.detune != 0.f;
    const float detuneRatio = chorus ? std::exp(ins.detune / 100.f * kSemitoneLn) : 1.f;

    // Pulse and saw are rounded by widening the smoothing of their edges: a low-pass in effect, at
    // no cost. Noise goes through a real two-pole low-pass. Sine and triangle are soft already.
    const bool edged = ins.wave == Wave::Pulse || ins.wave == Wave::Saw;
    const bool filtered = ins.cutoff > 0.f && ins.wave == Wave::Noise;
    const bool softened = ins.cutoff > 0.f && edged;
    const float follow = std::clamp(ins.cutoffFollow, 0.f, 1.f);
    const bool vibrato = ins.vibratoDepth != 0.f;
    const float vibratoDepth = ins.vibratoDepth * kSemitoneLn;
    const float vibratoRamp = ins.vibratoDelay > 0.f ? invRate / ins.vibratoDelay : 1.f;
    const float vibratoStep = ins.vibratoRate * invRate;
    const float tremoloStep = ins.tremoloRate * invRate;
    const float tremoloDepth = std::clamp(ins.tremoloDepth, 0.f, 1.f);
    const float pulseWidth = std::clamp(ins.width, 0.02f, 0.98f);
    const uint32_t pulseDown = static_cast<uint32_t>(static_cast<double>(1.f - pulseWidth) * 4294967296.0);
    // An edge may be smoothed over at most half the shorter part of the cycle, or the two edges of
    // a pulse would run into each other.
    const float edgeCap = ins.wave == Wave::Pulse ? 0.5f * std::min(pulseWidth, 1.f - pulseWidth) : 0.5f;
    const bool steady = walker.Constant() && !vibrato;
    const float steadyDt = std::min(pitch.front().value * invRate, 0.49f);

    // For a steady pitch the phases of a block are the block's first phase plus k steps: tables.
    const auto stepTable = [steadyDt](float ratio, uint32_t* table) {
        const uint32_t step =
            static_cast<uint32_t>(static_cast<int32_t>(std::min(steadyDt * ratio, 0.49f) * 4294967296.f));
        for (size_t k = 0; k <= kBlock; ++k) table[k] = static_cast<uint32_t>(k) * step;
    };
    uint32_t steps[kBlock + 1], stepsB[kBlock + 1], stepsP[kBlock + 1];
    if (steady) {
        stepTable(1.f, steps);
        if (chorus) stepTable(detuneRatio, stepsB);
        if (partialLevel > 0.f && wholeRatio == 0) stepTable(ins.partialRatio, stepsP);
    }

    float env[kBlock], dt[kBlock], edge[kBlock], osc[kBlock], tmp[kBlock];
    uint32_t inc[kBlock], ph[kBlock], phB[kBlock], phP[kBlock];
    uint32_t phase = 0, phaseB = 0, phaseP = 0;
    float lfo = 0.f, trem = 0.75f, vibAmount = 0.f;
    float low1 = 0.f, low2 = 0.f;
    float* out = _samples.data();
    for (size_t pos = start; pos < _samples.size();) {
        const size_t n = envelope.Fill(env, std::min(kBlock, _samples.size() - pos));
        if (n == 0) break;
        const int count = static_cast<int>(n);
        // Slow changes (vibrato, tremolo, the pluck's darkening) move along a straight line within
        // each block of 3 ms, far finer than the ear can follow.
        const auto ramp = [count](float* values, float from, float to) {
            const float step = (to - from) / static_cast<float>(count);
            for (int k = 0; k < count; ++k) values[k] *= from + step * static_cast<float>(k);
        };
        if (!steady) {
            if (walker.Constant()) {
                std::fill(dt, dt + n, steadyDt);
            } else {
                walker.Fill(dt, n);
                for (int k = 0; k < count; ++k) dt[k] = std::min(dt[k] * invRate, 0.49f);
            }
            if (vibrato) {
                const float from = 1.f + vibratoDepth * vibAmount * Sine01(lfo);
                lfo += vibratoStep * static_cast<float>(count);
                lfo -= std::floor(lfo);
                vibAmount = std::min(1.f, vibAmount + vibratoRamp * static_cast<float>(count));
                ramp(dt, from, 1.f + vibratoDepth * vibAmount * Sine01(lfo));
            }
        }
        if (edged) {
            float widen = 1.f;
            if (softened) {
                const float fc = ins.cutoff * (1.f - follow + follow * env[0]);
                widen = std::max(1.f, 0.32f * rate / std::max(fc, 20.f));
            }
            if (steady) {
                std::fill(edge, edge + n, std::min(steadyDt * widen, edgeCap));
            } else {
                for (int k = 0; k < count; ++k) edge[k] = std::min(dt[k] * widen, edgeCap);
            }
        }
        const auto advance = [&](uint32_t& p, float ratio, const uint32_t* table, uint32_t* phases) {
            if (steady) {
                for (int k = 0; k < count; ++k) phases[k] = p + table[k];
                p += table[count];
                return;
            }
            for (int k = 0; k < count; ++k) {
                inc[k] = static_cast<uint32_t>(static_cast<int32_t>(std::min(dt[k] * ratio, 0.49f) * 4294967296.f));
            }
            for (int k = 0; k < count; ++k) {
                phases[k] = p;
                p += inc[k];
            }
        };
        const auto wave = [&](const uint32_t* phases, float* dst) {
            switch (ins.wave) {
                case Wave::Sine:
                    for (int k = 0; k < count; ++k) dst[k] = SinePhase(phases[k]);
                    break;
                case Wave::Triangle:
                    for (int k = 0; k < count; ++k) dst[k] = TrianglePhase(phases[k]);
                    break;
                case Wave::Saw:
                    for (int k = 0; k < count; ++k) dst[k] = SawWave(phases[k], 1.f / SmoothMax(edge[k], 1e-6f));
                    break;
                case Wave::Pulse:
                    for (int k = 0; k < count; ++k) {
                        dst[k] = PulseWave(phases[k], pulseDown, 1.f / SmoothMax(edge[k], 1e-6f), pulseWidth);
                    }
                    break;
                case Wave::Noise:
                    for (int k = 0; k < count; ++k) dst[k] = noise.Next();
                    break;
            }
        };
        advance(phase, 1.f, steps, ph);
        wave(ph, osc);
        if (chorus) {
            advance(phaseB, detuneRatio, stepsB, phB);
            wave(phB, tmp);
            for (int k = 0; k < count; ++k) osc[k] = 0.5f * (osc[k] + tmp[k]);
        }
        // A partial that has died away is no longer computed.
        if (partialLevel > 0.f && partialAmp > 1e-4f * partialLevel) {
            if (wholeRatio > 0) {
                for (int k = 0; k < count; ++k) phP[k] = ph[k] * wholeRatio;
            } else {
                advance(phaseP, ins.partialRatio, stepsP, phP);
            }
            const float end =
                partialAmp * (n == kBlock ? partialCoefBlock : std::pow(partialCoef, static_cast<float>(n)));
            for (int k = 0; k < count; ++k) tmp[k] = SinePhase(phP[k]);
            ramp(tmp, partialAmp, end);
            for (int k = 0; k < count; ++k) osc[k] += tmp[k];
            partialAmp = end;
        }
        if (filtered) {
            const float fc = ins.cutoff * (1.f - follow + follow * env[0]);
            const float w = kTwoPi * fc * invRate;
            const float a = w / (1.f + w);
            for (int k = 0; k < count; ++k) {
                low1 += a * (osc[k] - low1);
                low2 += a * (low1 - low2);
                osc[k] = low2;
            }
        }
        if (tremoloDepth > 0.f) {
            const float from = 1.f - tremoloDepth * 0.5f * (1.f - Sine01(trem));
            trem += tremoloStep * static_cast<float>(count);
            trem -= std::floor(trem);
            ramp(env, from, 1.f - tremoloDepth * 0.5f * (1.f - Sine01(trem)));
        }
        float* dst = out + pos;
        for (int k = 0; k < count; ++k) dst[k] += osc[k] * env[k] * gain;
        pos += n;
        if (envelope.Done()) break;
    }
}

void Synth::Hiss(double at, double hold, const NoiseBand& band, const Envelope& shape, float gain, uint32_t seed) {
    const size_t start = SampleOf(at);
    if (start >= _samples.size()) return;
    EnvelopeRun envelope(shape, _rate, SampleOf(hold));
    CurveWalker cutoff(band.cutoff, _rate);
    NoiseSource noise(seed);
    Svf filter;
    filter.Set(band.cutoff.empty() ? 1000.f : band.cutoff[0].value, band.q, _rate);
    float env[kBlock], fc[kBlock];
    float* out = _samples.data();
    for (size_t pos = start; pos < _samples.size();) {
        const size_t n = envelope.Fill(env, std::min(kBlock, _samples.size() - pos));
        if (n == 0) break;
        if (!cutoff.Constant()) cutoff.Fill(fc, n);
        for (size_t k = 0; k < n; ++k) {
            if (!cutoff.Constant() && k % kControlBlock == 0) filter.Set(fc[k], band.q, _rate);
            filter.Process(noise.Next());
            out[pos + k] += filter.Output(band.mode) * env[k] * gain;
        }
        pos += n;
        if (envelope.Done()) break;
    }
}

// The drums are soft on purpose: rounded kicks, short hats, wood instead of cymbals.
void Synth::Hit(double at, Drum drum, float gain, uint32_t seed) {
    switch (drum) {
        case Drum::Kick: {
            Instrument body;
            body.envelope = {0.002f, 0.32f, 0.f, 0.05f};
            Tone(at, 0.3, Curve{{0.f, 150.f}, {0.045f, 58.f}, {0.3f, 50.f}}, body, gain);
            Hiss(at, 0.004, {FilterMode::LowPass, {{0.f, 2500.f}}, 0.7f}, {0.0005f, 0.012f, 0.f, 0.01f}, 0.25f * gain,
                 seed);
            break;
        }
        case Drum::Snare: {
            Instrument body;
            body.wave = Wave::Triangle;
            body.envelope = {0.001f, 0.09f, 0.f, 0.03f};
            Tone(at, 0.09, Curve{{0.f, 230.f}, {0.03f, 180.f}}, body, 0.45f * gain);
            Hiss(at, 0.14, {FilterMode::BandPass, {{0.f, 2400.f}, {0.14f, 1600.f}}, 0.8f}, {0.001f, 0.14f, 0.f, 0.04f},
                 0.65f * gain, seed);
            break;
        }
        case Drum::Hat:
            Hiss(at, 0.05, {FilterMode::HighPass, {{0.f, 6500.f}}, 0.8f}, {0.0008f, 0.045f, 0.f, 0.02f}, 0.45f * gain,
                 seed);
            break;
        case Drum::Shaker:
            Hiss(at, 0.07, {FilterMode::BandPass, {{0.f, 5500.f}}, 1.1f}, {0.012f, 0.06f, 0.f, 0.03f}, 0.5f * gain,
                 seed);
            break;
        case Drum::Wood:
        case Drum::Tick: {
            const float hz = drum == Drum::Wood ? 820.f : 1650.f;
            const float decay = drum == Drum::Wood ? 0.07f : 0.035f;
            Instrument block;
            block.envelope = {0.0008f, decay, 0.f, 0.01f};
            block.partialRatio = 2.76f;
            block.partialLevel = 0.35f;
            block.partialDecay = decay * 0.3f;
            Tone(at, decay, hz, block, 0.8f * gain);
            Hiss(at, 0.003, {FilterMode::BandPass, {{0.f, hz * 2.f}}, 1.5f}, {0.0005f, 0.006f, 0.f, 0.004f},
                 0.3f * gain, seed);
            break;
        }
        case Drum::Clap: {
            const NoiseBand band{FilterMode::BandPass, {{0.f, 1300.f}}, 1.4f};
            for (int burst = 0; burst < 3; ++burst) {
                Hiss(at + burst * 0.009, 0.006, band, {0.0005f, 0.008f, 0.f, 0.004f}, 0.7f * gain,
                     seed + static_cast<uint32_t>(burst));
            }
            Hiss(at + 0.027, 0.12, band, {0.001f, 0.12f, 0.f, 0.03f}, 0.6f * gain, seed + 7u);
            break;
        }
    }
}

void Synth::Speak(const Syllable& syl, uint32_t seed) {
    const size_t start = SampleOf(syl.at);
    if (start >= _samples.size()) return;
    const float invRate = 1.f / static_cast<float>(_rate);
    const size_t breathIn = SampleOf(syl.aspiration);
    const size_t holdSamples = std::max<size_t>(1, SampleOf(syl.hold));

    EnvelopeRun voice(syl.envelope, _rate, holdSamples);
    EnvelopeRun breathEnv({0.01f, 0.f, 1.f, 0.03f}, _rate, breathIn);
    CurveWalker pitch(syl.pitch, _rate);
    NoiseSource noise(seed);
    Svf formant[3];
    const float vibratoDepth = syl.vibratoDepth * kSemitoneLn;
    const float vibratoStep = syl.vibratoRate * invRate;

    // Both the breath and the voice are worked out a block ahead; the voice sets in after the breath.
    float env[kBlock], puff[kBlock], hz[kBlock];
    uint32_t phase = 0;
    float lfo = 0.f, source = 0.f;
    float* out = _samples.data();
    size_t elapsed = 0;
    for (size_t pos = start; pos < _samples.size();) {
        size_t n = std::min(kBlock, _samples.size() - pos);
        const size_t silent = elapsed < breathIn ? std::min(n, breathIn - elapsed) : 0;
        std::fill(env, env + silent, 0.f);
        std::fill(hz, hz + silent, 0.f);
        if (silent < n) {
            const size_t voiced = voice.Fill(env + silent, n - silent);
            n = silent + voiced;
            pitch.Fill(hz + silent, voiced);
        }
        const size_t puffs = breathEnv.Done() ? 0 : breathEnv.Fill(puff, n);
        std::fill(puff + puffs, puff + n, 0.f);
        if (breathIn == 0) std::fill(puff, puff + n, 0.f);

        // The mouth moves over the held part of the syllable, at block rate.
        const float t = elapsed < breathIn ? 0.f : std::min(1.f, static_cast<float>(elapsed - breathIn) / holdSamples);
        const auto lerp = [t](float a, float b) { return a + t * (b - a); };
        const float f[3] = {lerp(syl.from.f1, syl.to.f1), lerp(syl.from.f2, syl.to.f2), lerp(syl.from.f3, syl.to.f3)};
        // Bandwidths widen with frequency, broad enough that a high child's voice, whose harmonics
        // lie far apart, still lights up every formant.
        for (int k = 0; k < 3; ++k) formant[k].Set(f[k], f[k] / (60.f + 0.12f * f[k]), _rate);
        const float level2 = lerp(syl.from.level2, syl.to.level2);
        const float level3 = lerp(syl.from.level3, syl.to.level3);

        for (size_t k = 0; k < n; ++k) {
            const float dt = std::min(hz[k] * (1.f + vibratoDepth * Sine01(lfo)) * invRate, 0.49f);
            lfo += vibratoStep;
            lfo -= lfo >= 1.f ? 1.f : 0.f;
            const float buzz = dt > 0.f ? SawWave(phase, 1.f / dt) : 0.f;
            phase += static_cast<uint32_t>(static_cast<int32_t>(dt * 4294967296.f));
            // A gentle low-pass turns the bright saw into a softer glottal buzz.
            source += 0.35f * (buzz - source);
            const float air = noise.Next();
            const float excitation = env[k] * ((1.f - syl.breath) * source * 2.f + syl.breath * air) + puff[k] * air;
            formant[0].Process(excitation);
            formant[1].Process(excitation);
            formant[2].Process(excitation);
            out[pos + k] += syl.gain * (formant[0].Band() + level2 * formant[1].Band() + level3 * formant[2].Band());
        }
        pos += n;
        elapsed += n;
        if (voice.Done()) break;
    }
}

std::vector<float> Synth::Solo(double hold, double midi, const Instrument& instrument) const {
    // The envelope has ended by the end of the release at the latest.
    Synth solo(_rate, hold + instrument.envelope.release + instrument.envelope.attack + 0.01);
    solo.Note(0.0, hold, midi, instrument, 1.f);
    solo.DropTrailingZeros();
    return std::move(solo._samples);
}

void Synth::MixIn(const std::vector<float>& sound, double at, float gain) {
    const size_t start = SampleOf(at);
    if (start >= _samples.size()) return;
    const size_t length = std::min(sound.size(), _samples.size() - start);
    float* out = _samples.data() + start;
    for (size_t i = 0; i < length; ++i) out[i] += gain * sound[i];
}

void Synth::DropTrailingZeros() {
    size_t last = _samples.size();
    while (last > 0 && _samples[last - 1] == 0.f) --last;
    _samples.resize(last);
}

// Tunes repeat themselves: a note of the same pitch and length on the same track always sounds the
// same, so it is rendered once and then mixed in wherever it recurs, louder or softer. Drums are
// rendered once per kind, in two takes that alternate so that repeated hits do not sound stamped.
void Synth::PlayTrack(const Score& score, size_t index, double at, DrumTakes& drums) {
    const double secondsPerBeat = score.SecondsPerBeat();
    const Track& track = score.tracks[index];
    std::map<std::pair<int, size_t>, std::vector<float>> rendered;
    std::map<int, size_t> hits;  // per drum, to alternate its takes
    for (const rt::Note& note : track.notes) {
        const double when = at + note.beat * secondsPerBeat + note.chordIndex * track.strum;
        if (track.drums) {
            const size_t take = static_cast<size_t>(note.midi) * 2 + hits[note.midi]++ % 2;
            if (take >= drums.size()) drums.resize(take + 1);
            if (drums[take].empty()) {
                Synth solo(_rate, 0.5);
                solo.Hit(0.0, static_cast<Drum>(note.midi), 1.f, static_cast<uint32_t>(take * 7919u + 17u));
                solo.DropTrailingZeros();
                drums[take] = std::move(solo._samples);
            }
            MixIn(drums[take], when, track.gain * note.velocity);
            continue;
        }
        // A light metric accent: downbeats lead, off-beats lean back.
        const bool onBeat = NearlyWhole(note.beat);
        const bool downbeat = onBeat && NearlyWhole(note.beat / score.beatsPerBar);
        const float accent = downbeat ? 1.f : onBeat ? 0.88f : 0.78f;
        const float gain = track.gain * note.velocity * accent;
        const double hold = note.beats * secondsPerBeat * track.gate;
        if (track.instrument.wave == Wave::Noise) {  // noise differs from one note to the next
            Note(when, hold, note.midi, track.instrument, gain);
            continue;
        }
        std::vector<float>& sound = rendered[{note.midi, SampleOf(hold)}];
        if (sound.empty()) sound = Solo(hold, note.midi, track.instrument);
        MixIn(sound, when, gain);
    }
}

void Synth::Play(const Score& score, double at) {
    std::vector<float> send, wet;
    DrumTakes drums;
    for (size_t t = 0; t < score.tracks.size(); ++t) {
        const float echo = score.tracks[t].echo;
        if (echo <= 0.f) {
            PlayTrack(score, t, at, drums);
            continue;
        }
        // A track with an echo is rendered on its own, so that only it feeds the echo.
        wet.assign(_samples.size(), 0.f);
        if (send.empty()) send.assign(_samples.size(), 0.f);
        wet.swap(_samples);
        PlayTrack(score, t, at, drums);
        wet.swap(_samples);
        for (size_t i = 0; i < wet.size(); ++i) {
            _samples[i] += wet[i];
            send[i] += echo * wet[i];
        }
    }
    if (send.empty()) return;
    EchoInPlace(send, SampleOf(score.echoBeats * score.SecondsPerBeat()), score.echoFeedback);
    for (size_t i = 0; i < send.size(); ++i) _samples[i] += send[i];
}

// ---------------------------------------------------------------------------------------------
// Finishing

void Synth::Echo(double delay, float feedback, float mix) {
    std::vector<float> repeats = _samples;
    EchoInPlace(repeats, SampleOf(delay), feedback);
    for (size_t i = 0; i < repeats.size(); ++i) _samples[i] += mix * repeats[i];
}

void Synth::WrapInto(size_t loopSamples) {
    if (loopSamples == 0 || loopSamples >= _samples.size()) {
        _samples.resize(loopSamples, 0.f);
        return;
    }
    float* s = _samples.data();
    for (size_t from = loopSamples; from < _samples.size(); from += loopSamples) {
        const size_t length = std::min(loopSamples, _samples.size() - from);
        for (size_t i = 0; i < length; ++i) s[i] += s[from + i];
    }
    _samples.resize(loopSamples);
}

void Synth::TrimSilence(float threshold, double fade) {
    const float limit = threshold * std::max(Peak(), 1e-9f);
    size_t last = _samples.size();
    while (last > 0 && std::fabs(_samples[last - 1]) <= limit) --last;
    const size_t end = std::min(_samples.size(), last + SampleOf(fade));
    // What is left of the tail fades out rather than stopping dead.
    for (size_t i = last; i < end; ++i) _samples[i] *= static_cast<float>(end - i) / static_cast<float>(end - last + 1);
    _samples.resize(end);
}

float Synth::Peak() const {
    float peak = 0.f;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Synth::Rms() const {
    if (_samples.empty()) return 0.f;
    // Summed in float over short runs (fast), the runs in double (exact enough for any length).
    double sum = 0.0;
    for (size_t from = 0; from < _samples.size(); from += 1024) {
        const size_t end = std::min(_samples.size(), from + 1024);
        float lanes[8] = {};
        size_t i = from;
        for (; i + 8 <= end; i += 8) {
            for (size_t j = 0; j < 8; ++j) lanes[j] += _samples[i + j] * _samples[i + j];
        }
        for (; i < end; ++i) lanes[0] += _samples[i] * _samples[i];
        for (float lane : lanes) sum += lane;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(_samples.size())));
}

void Synth::Scale(float factor) {
    for (float& s : _samples) s *= factor;
}

void Synth::NormalizePeak(float dbfs) {
    const float peak = Peak();
    if (peak > 0.f) Scale(DbToGain(dbfs) / peak);
}

void Synth::NormalizeRms(float dbfs) {
    const float rms = Rms();
    if (rms > 0.f) Scale(DbToGain(dbfs) / rms);
}

float Synth::SoftLimit(float x) {
    // Unchanged up to the knee (-6 dBFS). Above it, y = knee + (1 - knee) (1 - 1 / (1 + o)), where
    // o is how far past the knee x goes in units of (1 - knee): the slope falls smoothly from 1
    // towards 0 and y never passes 1, even for an infinite x. Written without branches so that a
    // whole clip converts four samples at a time.
    constexpr float kKnee = 0.5f;
    const float a = std::fabs(x);
    const float over = SmoothMax(0.f, (a - kKnee) * (1.f / (1.f - kKnee)));
    return std::copysign(std::min(a, kKnee) + (1.f - kKnee) * (1.f - 1.f / (1.f + over)), x);
}

AudioClip Synth::ToClip(std::string name) const {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = _rate;
    clip.samples.resize(_samples.size());
    for (size_t i = 0; i < _samples.size(); ++i) {
        const float y = SoftLimit(_samples[i]) * 32767.f;
        clip.samples[i] = static_cast<int16_t>(static_cast<int32_t>(y + std::copysign(0.5f, y)));
    }
    return clip;
}

}  // namespace rt
