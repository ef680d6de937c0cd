// The counting game's own sounds: a bird settling into the nest, one step of the scale higher for each
// bird already there (so the count can be heard), and a bird the nest refuses.

#include <cmath>
#include <string>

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

// The major scale from C5: the first bird in sounds C, the eighth the C above, the twelfth G.
constexpr int kEscala[12] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91};

// A bird settles into the nest: a soft rustle of twigs, a wooden note of the count's step and a little
// cheep on top of it.
template <int Cuenta>
rt::AudioClip Llegada(ListaAvisos&) {
    Synth s(kRate, 0.45);
    s.Hiss(0.0, 0.05, {FilterMode::BandPass, {{0.f, 2200.f}, {0.06f, 1400.f}}, 1.3f}, {0.003f, 0.06f, 0.f, 0.03f},
           0.45f, 191 + static_cast<uint32_t>(Cuenta));
    const int nota = kEscala[Cuenta - 1];
    s.Note(0.02, 0.12, nota, Marimba(), 1.f);
    Instrument pio;
    pio.envelope = {0.003f, 0.05f, 0.5f, 0.02f};
    const float f = 440.f * std::pow(2.f, static_cast<float>(nota + 12 - 69) / 12.f);
    s.Tone(0.06, 0.05, Curve{{0.f, f}, {0.03f, f * 1.25f}, {0.06f, f * 1.1f}}, pio, 0.25f);
    return Efecto("NidoLlegada" + std::to_string(Cuenta), s);
}

// A bird of another colour refused: a soft, friendly "uh-uh", two low round notes falling, and the
// flutter of the bird flying off.
rt::AudioClip Rechazo(ListaAvisos&) {
    Synth s(kRate, 0.6);
    Instrument suave;
    suave.wave = rt::Wave::Triangle;
    suave.cutoff = 1200.f;
    suave.envelope = {0.01f, 0.1f, 0.5f, 0.05f};
    s.Tone(0.0, 0.09, Curve{{0.f, 392.f}, {0.09f, 370.f}}, suave, 0.9f);
    s.Tone(0.14, 0.13, Curve{{0.f, 311.f}, {0.13f, 294.f}}, suave, 0.9f);
    for (int i = 0; i < 3; ++i)
        s.Hiss(0.3 + i * 0.06, 0.02, {FilterMode::LowPass, {{0.f, 1400.f}}, 0.9f}, {0.005f, 0.035f, 0.f, 0.02f},
               0.5f - 0.1f * static_cast<float>(i), 201 + static_cast<uint32_t>(i));
    return Efecto("NidoRechazo", s);
}

const BancoSonidos::Registro kSonidosContar{
    {"NidoLlegada1", false, Llegada<1>},   {"NidoLlegada2", false, Llegada<2>},   {"NidoLlegada3", false, Llegada<3>},
    {"NidoLlegada4", false, Llegada<4>},   {"NidoLlegada5", false, Llegada<5>},   {"NidoLlegada6", false, Llegada<6>},
    {"NidoLlegada7", false, Llegada<7>},   {"NidoLlegada8", false, Llegada<8>},   {"NidoLlegada9", false, Llegada<9>},
    {"NidoLlegada10", false, Llegada<10>}, {"NidoLlegada11", false, Llegada<11>}, {"NidoLlegada12", false, Llegada<12>},
    {"NidoRechazo", false, Rechazo},
};

}  // namespace

}  // namespace tiko
