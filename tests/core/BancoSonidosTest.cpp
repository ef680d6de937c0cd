#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/BancoSonidos.h"

namespace tiko {
namespace {

double PeakDb(const rt::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20.0 * std::log10(peak / 32768.0);
}

double RmsDb(const rt::AudioClip& clip) {
    double sum = 0.0;
    for (int16_t s : clip.samples) sum += (s / 32768.0) * (s / 32768.0);
    return 10.0 * std::log10(sum / static_cast<double>(clip.samples.size()));
}

// The bank is made once for the whole suite: every test reads the same clips.
class BancoSonidosTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        bank = std::make_unique<BancoSonidos>();
        for (const std::string& name : bank->Nombres()) bank->Clip(name);
    }
    static void TearDownTestSuite() { bank.reset(); }
    static std::unique_ptr<BancoSonidos> bank;
};
std::unique_ptr<BancoSonidos> BancoSonidosTest::bank;

TEST_F(BancoSonidosTest, HasEveryClipThePlayerAsksFor) {
    const char* wanted[] = {
        "MenuMusic",
        "PuzzleMusic",
        "PuzzleTutorial",
        "SelectionMusic0",
        "SelectionMusic1",
        "SelectionMusic2",
        "Victory",
        "Derrota",
        "PostVictory",
        "Acierto",
        "Error",
        "Alegria0",
        "Alegria1",
        "Alegria2",
        "Decepcion0",
        "Decepcion1",
        "Comiendo0",
        "Comiendo1",
        "Comiendo2",
        "Animalejos0",
        "Animalejos1",
        "Animalejos2",
        "Animalejos3",
        "Animalejos4",
        "RisaTiko0",
        "RisaTiko1",
        "RisaTiko2",
        "TikoEsperando",
        "Costalada",
        "Pompa",
        "CocoExplosion",
        "Whoses",
        "Silbato",
        "Vantok",
        "VozLogo",
        "Pop",
        "Tic",
        "Tap",
        "Deslizar",
        "Aleteo",
        "Pio",
        "Estrella",
        "Cuenta",
        "Candado",
        "Cromo",
        "PuzzleCoger",
        "PuzzleEncajar",
        "PuzzleVolver",
        "FichaGira",
        "FichaSeVa",
        // the memory game's own
        "CartaPosada",
        "CartaTapada",
        "Repartir",
        // the living menu's and the intro story's
        "Bote",
        "RisaPrimos",
        "BocinaBus",
        "Galope",
        "Boing",
        "Pinza",
        "Ulular",
        "Gusano",
        // the sticker album's own
        "PaginaAlbum",
        // the counting game's own
        "NidoLlegada1",
        "NidoLlegada2",
        "NidoLlegada3",
        "NidoLlegada4",
        "NidoLlegada5",
        "NidoLlegada6",
        "NidoLlegada7",
        "NidoLlegada8",
        "NidoLlegada9",
        "NidoLlegada10",
        "NidoLlegada11",
        "NidoLlegada12",
        "NidoRechazo",
    };
    const std::vector<std::string> names = bank->Nombres();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name twice";
    EXPECT_EQ(names.size(), std::size(wanted));
    for (const char* name : wanted) EXPECT_TRUE(bank->Existe(name)) << name;
}

TEST_F(BancoSonidosTest, EveryNameMakesItsClip) {
    for (const std::string& name : bank->Nombres()) {
        SCOPED_TRACE(name);
        const rt::ClipRef clip = bank->Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->sampleRate, BancoSonidos::kFrecuencia);
        EXPECT_GT(clip->samples.size(), 100u);
    }
    // A slip in a written tune (a wrong note name, a bar too long) would be listed here.
    EXPECT_TRUE(bank->Avisos().empty()) << bank->Avisos().front();
}

TEST_F(BancoSonidosTest, ClipsAreMadeOnceAndKept) {
    const rt::ClipRef first = bank->Clip("Acierto");
    EXPECT_EQ(bank->Clip("Acierto").get(), first.get());
    // Another bank makes its own clip, with exactly the same sound.
    BancoSonidos other;
    const rt::ClipRef again = other.Clip("Acierto");
    EXPECT_NE(again.get(), first.get());
    EXPECT_EQ(again->samples, first->samples);
}

TEST_F(BancoSonidosTest, UnknownNamesGiveNothing) {
    for (const char* name : {"", "Musica", "acierto", "SelectionMusic3", "Alegria"}) {
        EXPECT_EQ(bank->Clip(name), nullptr) << name;
        EXPECT_FALSE(bank->Existe(name)) << name;
        EXPECT_FALSE(bank->EsBucle(name)) << name;
    }
}

TEST_F(BancoSonidosTest, NoTwoClipsSoundTheSame) {
    const std::vector<std::string> names = bank->Nombres();
    for (size_t a = 0; a < names.size(); ++a) {
        for (size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_NE(bank->Clip(names[a])->samples, bank->Clip(names[b])->samples) << names[a] << " " << names[b];
        }
    }
}

TEST_F(BancoSonidosTest, LengthsFitTheirUse) {
    struct Span {
        const char* name;
        double shortest, longest;
        bool loops;
    };
    const Span spans[] = {
        {"MenuMusic", 12, 20, true},       {"PuzzleMusic", 12, 20, true},     {"PuzzleTutorial", 12, 20, true},
        {"SelectionMusic0", 12, 20, true}, {"SelectionMusic1", 12, 20, true}, {"SelectionMusic2", 12, 20, true},
        {"PostVictory", 12, 20, true},     {"Victory", 2, 4, false},          {"Derrota", 2, 3, false},
        {"Vantok", 1.5, 2.5, false},       {"VozLogo", 1, 1.5, false},        {"Acierto", 0.1, 0.6, false},
        {"Error", 0.1, 0.6, false},        {"Tap", 0.02, 0.2, false},         {"Tic", 0.01, 0.1, false},
        {"Cuenta", 0.02, 0.1, false},  // ten a second must not pile up
        {"Cromo", 0.8, 2.5, false},
    };
    for (const Span& span : spans) {
        SCOPED_TRACE(span.name);
        const rt::ClipRef clip = bank->Clip(span.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), span.shortest);
        EXPECT_LE(clip->length(), span.longest);
        EXPECT_EQ(bank->EsBucle(span.name), span.loops);
    }
    // Every other effect is short too.
    for (const std::string& name : bank->Nombres()) {
        if (!bank->EsBucle(name)) {
            EXPECT_LE(bank->Clip(name)->length(), 4.0) << name;
        }
    }
}

TEST_F(BancoSonidosTest, StageTunesMatchSampleForSample) {
    const size_t length = bank->Clip("SelectionMusic0")->samples.size();
    EXPECT_EQ(bank->Clip("SelectionMusic1")->samples.size(), length);
    EXPECT_EQ(bank->Clip("SelectionMusic2")->samples.size(), length);
    // Eight bars of four at 108 beats a minute.
    EXPECT_EQ(length, static_cast<size_t>(32 * 60 * BancoSonidos::kFrecuencia / 108));
}

// A loop must run into its own start with no click: the step across the seam is no bigger than the
// music's ordinary (median) step, or than its steps just before the seam (a loop that sounds on through
// its seam moves there as fast as anywhere). A tail cut at the end instead of wrapped shows up here.
TEST_F(BancoSonidosTest, LoopsJoinWithoutAClick) {
    for (const std::string& name : bank->Nombres()) {
        if (!bank->EsBucle(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<int16_t>& s = bank->Clip(name)->samples;
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        const int justBefore = *std::max_element(steps.end() - 40, steps.end());
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        EXPECT_LE(std::abs(s.front() - s.back()), std::max(steps[steps.size() / 2], justBefore));
        // Tails wrapped onto the start: a loop does not open in silence.
        EXPECT_TRUE(std::any_of(s.begin(), s.begin() + 100, [](int16_t v) { return std::abs(v) > 30; }));
    }
}

// Nor does a loop fall quiet at its restart: from 300 ms before its end to 100 ms into its start, no
// hundredth of a second is 20 dB under the tune's usual (median) level. A last bar that stops early
// (a rest, notes that die away before the bar line) would drop the music out every time it repeats.
TEST_F(BancoSonidosTest, LoopsSoundOnThroughTheirRestart) {
    const size_t block = BancoSonidos::kFrecuencia / 100;
    const auto level = [&](const std::vector<int16_t>& s, size_t at) {
        double sum = 0.0;
        for (size_t i = at; i < at + block; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
        return 10.0 * std::log10(sum / static_cast<double>(block) + 1e-30);
    };
    for (const std::string& name : bank->Nombres()) {
        if (!bank->EsBucle(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<int16_t>& s = bank->Clip(name)->samples;
        std::vector<double> levels;
        for (size_t at = 0; at + block <= s.size(); at += block) levels.push_back(level(s, at));
        std::nth_element(levels.begin(), levels.begin() + static_cast<long>(levels.size() / 2), levels.end());
        const double usual = levels[levels.size() / 2];
        std::vector<int16_t> seam(s.end() - 30 * static_cast<long>(block), s.end());
        seam.insert(seam.end(), s.begin(), s.begin() + 10 * static_cast<long>(block));
        double quietest = 0.0;
        size_t where = 0;
        for (size_t at = 0; at + block <= seam.size(); at += block) {
            if (level(seam, at) - usual < quietest) quietest = level(seam, at) - usual, where = at;
        }
        EXPECT_GT(quietest, -20.0) << "dB, " << 10.0 * (static_cast<double>(where / block) - 30.0)
                                   << " ms from the restart";
    }
}

// A tablet's small speaker plays little below 250 Hz: music that keeps most of its energy down there
// is barely heard on one. Every tune and jingle keeps at least 60 % of its energy above.
TEST_F(BancoSonidosTest, MusicIsNotAllBass) {
    // Two Butterworth low-pass sections at 250 Hz (a fourth-order split): the energy they let through
    // against the whole.
    const double w = std::tan(3.14159265358979323846 * 250.0 / BancoSonidos::kFrecuencia);
    const double norm = 1.0 / (1.0 + std::sqrt(2.0) * w + w * w);
    const double b0 = w * w * norm, b1 = 2.0 * b0, a1 = 2.0 * (w * w - 1.0) * norm,
                 a2 = (1.0 - std::sqrt(2.0) * w + w * w) * norm;
    for (const std::string& name : bank->Nombres()) {
        const bool music = bank->EsBucle(name) || name == "Victory" || name == "Derrota";
        if (!music) continue;
        SCOPED_TRACE(name);
        std::vector<double> x;
        for (int16_t v : bank->Clip(name)->samples) x.push_back(v / 32768.0);
        double all = 0.0;
        for (double v : x) all += v * v;
        for (int section = 0; section < 2; ++section) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (double& v : x) {
                const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
                x2 = x1, x1 = v, y2 = y1, y1 = y;
                v = y;
            }
        }
        double low = 0.0;
        for (double v : x) low += v * v;
        EXPECT_LT(low / all, 0.4);
    }
}

// One-shot sounds are played once: they start and end in silence, with nothing wrapped around.
TEST_F(BancoSonidosTest, OneShotsStartAndEndSilent) {
    for (const std::string& name : bank->Nombres()) {
        if (bank->EsBucle(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<int16_t>& s = bank->Clip(name)->samples;
        EXPECT_LE(std::abs(s.front()), 400);
        EXPECT_LE(std::abs(s.back()), 40);
    }
}

TEST_F(BancoSonidosTest, LevelsLeaveMusicUnderTheEffects) {
    for (const std::string& name : bank->Nombres()) {
        SCOPED_TRACE(name);
        const rt::AudioClip& clip = *bank->Clip(name);
        const bool music = bank->EsBucle(name) || name == "Victory" || name == "Derrota";
        if (music) {
            EXPECT_NEAR(RmsDb(clip), BancoSonidos::kRmsMusica, 1.0);
            EXPECT_LT(PeakDb(clip), -0.5);
        } else {
            EXPECT_NEAR(PeakDb(clip), BancoSonidos::kPicoEfectos, 0.5);
        }
    }
}

}  // namespace
}  // namespace tiko
