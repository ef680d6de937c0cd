// The turning tiles' own sounds: a wooden tile rolling a quarter turn, and the softer, lower turn of a
// tile that was right and goes wrong again.

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::Curve;
using rt::Drum;
using rt::FilterMode;
using rt::Instrument;
using rt::Synth;

constexpr int kRate = BancoSonidos::kFrecuencia;

// A quarter turn: a little roll of air, then the tile settling on its side with a wooden "tock".
rt::AudioClip Gira(ListaAvisos&) {
    Synth s(kRate, 0.5);
    s.Hiss(0.0, 0.14, {FilterMode::BandPass, {{0.f, 700.f}, {0.16f, 1600.f}}, 2.f}, {0.03f, 0.1f, 0.5f, 0.05f}, 0.35f,
           221);
    s.Hit(0.17, Drum::Wood, 0.8f, 222);
    Instrument madera = sonidos::Marimba();
    madera.envelope = {0.001f, 0.12f, 0.f, 0.04f};
    s.Tone(0.17, 0.04, 620.f, madera, 0.45f);
    return sonidos::Efecto("FichaGira", s);
}

// A right tile turned away: the same roll with a low, round "tock" falling a little.
rt::AudioClip SeVa(ListaAvisos&) {
    Synth s(kRate, 0.5);
    s.Hiss(0.0, 0.14, {FilterMode::BandPass, {{0.f, 900.f}, {0.16f, 500.f}}, 2.f}, {0.03f, 0.1f, 0.5f, 0.05f}, 0.3f,
           223);
    Instrument madera = sonidos::Marimba();
    madera.envelope = {0.001f, 0.16f, 0.f, 0.05f};
    s.Tone(0.17, 0.06, Curve{{0.f, 440.f}, {0.08f, 330.f}}, madera, 0.5f);
    return sonidos::Efecto("FichaSeVa", s);
}

const BancoSonidos::Registro kSonidosRompecabezas{
    {"FichaGira", false, Gira},
    {"FichaSeVa", false, SeVa},
};

}  // namespace

}  // namespace tiko
