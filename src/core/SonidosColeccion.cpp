// The sticker album's own sound: a leaf of the album turning.

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::FilterMode;
using rt::Synth;
using namespace sonidos;

constexpr int kRate = BancoSonidos::kFrecuencia;

// A leaf turning: paper lifting with a rising rustle, sweeping over and settling with a soft flap.
rt::AudioClip PaginaAlbum(ListaAvisos&) {
    Synth s(kRate, 0.9);
    s.Hiss(0.0, 0.32, {FilterMode::BandPass, {{0.f, 900.f}, {0.3f, 3200.f}, {0.55f, 1500.f}}, 1.2f},
           {0.08f, 0.2f, 0.6f, 0.15f}, 0.7f, 181);
    s.Hiss(0.04, 0.2, {FilterMode::HighPass, {{0.f, 4200.f}}, 0.8f}, {0.03f, 0.12f, 0.3f, 0.1f}, 0.25f, 182);
    // The leaf lands on the other side: a short, dull puff.
    s.Hiss(0.5, 0.04, {FilterMode::LowPass, {{0.f, 900.f}}, 0.9f}, {0.004f, 0.08f, 0.f, 0.05f}, 0.9f, 183);
    return Efecto("PaginaAlbum", s);
}

const BancoSonidos::Registro kSonidosColeccion{
    {"PaginaAlbum", false, PaginaAlbum},
};

}  // namespace

}  // namespace tiko
