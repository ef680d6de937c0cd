// The sounds of the living menu and of the intro story: the ball, the cousins' giggle, and what the
// props of each stage answer a tap with.

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::Curve;
using rt::Drum;
using rt::FilterMode;
using rt::Instrument;
using rt::Syllable;
using rt::Synth;
using rt::Wave;
using namespace sonidos;

constexpr int kRate = BancoSonidos::kFrecuencia;

// A rubber ball landing: a round low "bop" that bends down, with a soft slap.
rt::AudioClip Bote(ListaAvisos&) {
    Synth s(kRate, 0.3);
    Instrument goma;
    goma.envelope = {0.002f, 0.12f, 0.f, 0.04f};
    goma.partialRatio = 2.f;
    goma.partialLevel = 0.25f;
    goma.partialDecay = 0.05f;
    s.Tone(0.0, 0.1, Curve{{0.f, 300.f}, {0.1f, 190.f}}, goma, 1.f);
    s.Hiss(0.0, 0.01, {FilterMode::BandPass, {{0.f, 1200.f}}, 1.f}, {0.0005f, 0.03f, 0.f, 0.01f}, 0.35f, 301);
    return Efecto("Bote", s);
}

// The cousins' cheeky giggle: quick "hi-hi-hi"s, higher than Tiko's and bouncing up and down.
rt::AudioClip RisaPrimos(ListaAvisos&) {
    Synth s(kRate, 1.0);
    const float tonos[] = {820.f, 900.f, 780.f, 880.f, 760.f};
    for (int i = 0; i < 5; ++i) {
        Syllable hi = Silaba(i * 0.11, 0.05, {{0.f, tonos[i]}, {0.05f, tonos[i] * 0.92f}}, kI, kI);
        hi.aspiration = 0.03f;
        hi.breath = 0.25f;
        hi.envelope = {0.008f, 0.15f, 0.9f, 0.04f};
        s.Speak(hi, 311 + static_cast<uint32_t>(i));
    }
    return Efecto("RisaPrimos", s);
}

// A toy bus's horn: "meep-meep".
rt::AudioClip BocinaBus(ListaAvisos&) {
    Synth s(kRate, 0.7);
    Instrument bocina = Bocina();
    bocina.envelope = {0.01f, 0.1f, 0.85f, 0.05f};
    for (double t : {0.0, 0.22}) {
        s.Tone(t, 0.14, 415.f, bocina, 0.8f);
        s.Tone(t, 0.14, 523.f, bocina, 0.6f);
    }
    return Efecto("BocinaBus", s);
}

// Hooves on the rocking horse: clip-clop, clip-clop, on two wooden knocks.
rt::AudioClip Galope(ListaAvisos&) {
    Synth s(kRate, 1.0);
    const double golpes[] = {0.0, 0.12, 0.4, 0.52};
    for (int i = 0; i < 4; ++i) s.Hit(golpes[i], Drum::Wood, i % 2 ? 0.7f : 1.f, 321 + static_cast<uint32_t>(i));
    return Efecto("Galope", s);
}

// A spring: a wobbly "boing" sliding up.
rt::AudioClip Boing(ListaAvisos&) {
    Synth s(kRate, 0.6);
    Instrument muelle;
    muelle.wave = Wave::Triangle;
    muelle.envelope = {0.003f, 0.3f, 0.f, 0.06f};
    muelle.vibratoDepth = 1.2f;
    muelle.vibratoRate = 14.f;
    muelle.vibratoDelay = 0.f;
    s.Tone(0.0, 0.3, Curve{{0.f, 220.f}, {0.3f, 520.f}}, muelle, 1.f);
    return Efecto("Boing", s);
}

// A crab's claws: two dry clicks and a third.
rt::AudioClip Pinza(ListaAvisos&) {
    Synth s(kRate, 0.5);
    for (int i = 0; i < 3; ++i)
        s.Hit(i * 0.09 + (i == 2 ? 0.08 : 0.0), Drum::Tick, 0.9f, 331 + static_cast<uint32_t>(i));
    Instrument clac;
    clac.envelope = {0.0005f, 0.03f, 0.f, 0.01f};
    for (int i = 0; i < 3; ++i) s.Tone(i * 0.09 + (i == 2 ? 0.08 : 0.0), 0.01, 1500.f, clac, 0.4f);
    return Efecto("Pinza", s);
}

// An owl's soft "hoo-hoo", low and round.
rt::AudioClip Ulular(ListaAvisos&) {
    Synth s(kRate, 1.2);
    for (int i = 0; i < 2; ++i) {
        Syllable hu = Silaba(i * 0.38, i ? 0.32 : 0.16, {{0.f, 392.f}, {0.3f, 370.f}}, kO, kO);
        hu.breath = 0.35f;
        hu.envelope = {0.05f, 0.2f, 0.9f, 0.12f};
        hu.vibratoDepth = 0.1f;
        s.Speak(hu, 341 + static_cast<uint32_t>(i));
    }
    return Efecto("Ulular", s);
}

// A worm popping out of an apple: a cork's "plop" and a little rising squeak.
rt::AudioClip Gusano(ListaAvisos&) {
    Synth s(kRate, 0.5);
    Instrument plop;
    plop.envelope = {0.001f, 0.06f, 0.f, 0.02f};
    s.Tone(0.0, 0.04, Curve{{0.f, 500.f}, {0.04f, 1100.f}}, plop, 0.8f);
    Syllable ii = Silaba(0.12, 0.12, {{0.f, 900.f}, {0.12f, 1300.f}}, kI, kE);
    ii.envelope = {0.01f, 0.1f, 0.9f, 0.05f};
    s.Speak(ii, 351);
    return Efecto("Gusano", s);
}

const BancoSonidos::Registro kSonidosMenu{
    {"Bote", false, Bote},     {"RisaPrimos", false, RisaPrimos}, {"BocinaBus", false, BocinaBus},
    {"Galope", false, Galope}, {"Boing", false, Boing},           {"Pinza", false, Pinza},
    {"Ulular", false, Ulular}, {"Gusano", false, Gusano},
};

}  // namespace

}  // namespace tiko
