// The memory game's own sounds: the deal, a card laid on the table, a card turned face-down.

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::Curve;
using rt::FilterMode;
using rt::Instrument;
using rt::Synth;
using namespace sonidos;

constexpr int kRate = BancoSonidos::kFrecuencia;

// A card laid down: a soft knock of card on the table and a breath of paper.
rt::AudioClip CartaPosada(ListaAvisos&) {
    Synth s(kRate, 0.2);
    Instrument golpe;
    golpe.envelope = {0.001f, 0.05f, 0.f, 0.02f};
    golpe.partialRatio = 2.7f;
    golpe.partialLevel = 0.2f;
    golpe.partialDecay = 0.015f;
    s.Tone(0.0, 0.03, Curve{{0.f, 240.f}, {0.04f, 170.f}}, golpe, 1.f);
    s.Hiss(0.0, 0.03, {FilterMode::LowPass, {{0.f, 2400.f}}, 0.8f}, {0.002f, 0.04f, 0.f, 0.02f}, 0.35f, 171);
    return Efecto("CartaPosada", s);
}

// Cards turning back face-down: a short sweep of air falling in pitch, softer than the turn up.
rt::AudioClip CartaTapada(ListaAvisos&) {
    Synth s(kRate, 0.4);
    s.Hiss(0.0, 0.16, {FilterMode::BandPass, {{0.f, 1900.f}, {0.2f, 600.f}}, 1.8f}, {0.02f, 0.12f, 0.5f, 0.08f}, 0.8f,
           173);
    return Efecto("CartaTapada", s);
}

// The deal: a riffle of cards leaving the pack one after the other.
rt::AudioClip Repartir(ListaAvisos&) {
    Synth s(kRate, 0.8);
    for (int i = 0; i < 7; ++i) {
        const double t = i * 0.075;
        s.Hiss(t, 0.02, {FilterMode::BandPass, {{0.f, 2600.f - 120.f * i}}, 1.4f}, {0.003f, 0.05f, 0.f, 0.02f},
               1.f - 0.06f * static_cast<float>(i), 175 + static_cast<uint32_t>(i));
    }
    return Efecto("Repartir", s);
}

const BancoSonidos::Registro kSonidosMemory{
    {"CartaPosada", false, CartaPosada},
    {"CartaTapada", false, CartaTapada},
    {"Repartir", false, Repartir},
};

}  // namespace

}  // namespace tiko
