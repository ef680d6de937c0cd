// The shape puzzle's own sounds: a picture taken up, a picture clicking into its place, and a picture
// sliding back home when it was left elsewhere (soft, never a telling-off).

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::Curve;
using rt::Drum;
using rt::FilterMode;
using rt::Instrument;
using rt::Synth;
using rt::Wave;

constexpr int kRate = BancoSonidos::kFrecuencia;

// Picked up: a small rising "bip", as if the picture came off the shelf.
rt::AudioClip Coger(ListaAvisos&) {
    Synth s(kRate, 0.25);
    Instrument bip = sonidos::Marimba();
    bip.envelope = {0.002f, 0.09f, 0.f, 0.03f};
    s.Tone(0.0, 0.05, Curve{{0.f, 520.f}, {0.06f, 780.f}}, bip, 0.9f);
    return sonidos::Efecto("PuzzleCoger", s);
}

// In its place: a wooden click into the board and a short bright chime over it.
rt::AudioClip Encajar(ListaAvisos&) {
    Synth s(kRate, 0.6);
    s.Hit(0.0, Drum::Wood, 0.9f, 211);
    Instrument golpe;
    golpe.envelope = {0.001f, 0.09f, 0.f, 0.03f};
    s.Tone(0.0, 0.05, Curve{{0.f, 240.f}, {0.06f, 150.f}}, golpe, 0.6f);
    Instrument brillo = sonidos::Campanita();
    brillo.envelope.decay = 0.3f;
    s.Note(0.05, 0.05, 88, brillo, 0.35f);  // E6
    s.Note(0.11, 0.08, 93, brillo, 0.3f);   // A6
    return sonidos::Efecto("PuzzleEncajar", s);
}

// Back home: a gentle slide down, quieter than any answer.
rt::AudioClip Volver(ListaAvisos&) {
    Synth s(kRate, 0.5);
    Instrument tobogan;
    tobogan.wave = Wave::Triangle;
    tobogan.envelope = {0.02f, 0.2f, 0.7f, 0.08f};
    s.Tone(0.0, 0.22, Curve{{0.f, 660.f}, {0.26f, 330.f}}, tobogan, 0.6f);
    s.Hiss(0.0, 0.2, {FilterMode::BandPass, {{0.f, 1800.f}, {0.26f, 700.f}}, 2.f}, tobogan.envelope, 0.1f, 212);
    return sonidos::Efecto("PuzzleVolver", s);
}

const BancoSonidos::Registro kSonidosPuzzle{
    {"PuzzleCoger", false, Coger},
    {"PuzzleEncajar", false, Encajar},
    {"PuzzleVolver", false, Volver},
};

}  // namespace

}  // namespace tiko
