// The sound bank is made at start-up, lazily: how long the whole bank takes on one core, how long
// single tunes and effects take, and how much memory all the clips hold.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/BancoSonidos.h"
#include "platform/Synth.h"

namespace {

void BM_WholeBank(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        tiko::BancoSonidos bank;
        bytes = 0;
        for (const std::string& name : bank.Nombres()) bytes += bank.Clip(name)->samples.size() * sizeof(int16_t);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["clip_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WholeBank)->Unit(benchmark::kMillisecond);

// One clip at a time, to see which ones cost the most.
void BM_OneClip(benchmark::State& state, const std::string& name) {
    double seconds = 0.0;
    for (auto _ : state) {
        tiko::BancoSonidos bank;
        const rt::ClipRef clip = bank.Clip(name);
        seconds = clip->length();
        benchmark::DoNotOptimize(clip.get());
    }
    state.counters["audio_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_OneClip, MenuMusic, std::string("MenuMusic"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneClip, PuzzleMusic, std::string("PuzzleMusic"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneClip, SelectionMusic2, std::string("SelectionMusic2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneClip, Vantok, std::string("Vantok"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneClip, VozLogo, std::string("VozLogo"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneClip, Acierto, std::string("Acierto"))->Unit(benchmark::kMicrosecond);

// The cost of one voice per sample, by kind of voice: what a tune's arrangement spends.
void BM_Voice(benchmark::State& state) {
    rt::Instrument instrument;
    instrument.envelope = {0.003f, 0.6f, 0.5f, 0.2f};
    switch (state.range(0)) {
        case 1:
            instrument.vibratoDepth = 0.2f;
            break;
        case 2:
            instrument.wave = rt::Wave::Pulse;
            instrument.width = 0.3f;
            instrument.cutoff = 2000.f;
            instrument.cutoffFollow = 0.7f;
            break;
        case 3:
            instrument.partialRatio = 4.f;
            instrument.partialLevel = 0.3f;
            break;
        default:
            break;
    }
    constexpr int kNotes = 100;
    constexpr double kHold = 0.5;
    for (auto _ : state) {
        rt::Synth synth(22050, 6.0);
        for (int i = 0; i < kNotes; ++i) synth.Note(i * 0.05, kHold, 60 + i % 12, instrument, 0.1f);
        benchmark::DoNotOptimize(synth.Samples().data());
    }
    const double voiceSamples = kNotes * (kHold + 0.2) * 22050.0;
    state.counters["voice_samples/s"] = benchmark::Counter(voiceSamples, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Voice)->ArgName("sine_vibrato_pulseLP_partial")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
