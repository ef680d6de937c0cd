#include "core/Instrumentos.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tiko::sonidos {

namespace {

using rt::Instrument;
using rt::Score;
using rt::Synth;
using rt::Wave;

constexpr int kRate = BancoSonidos::kFrecuencia;
// Room after the last bar of a loop for note tails and echoes; all of it wraps onto the start.
constexpr double kCola = 3.0;

void Anotar(std::string_view nombre, const Score& partitura, ListaAvisos& avisos) {
    for (const std::string& p : partitura.problems) avisos.push_back(std::string(nombre) + ": " + p);
}

}  // namespace

rt::Instrument Ocarina() {
    Instrument i;
    i.envelope = {0.012f, 0.35f, 0.7f, 0.09f};
    i.partialRatio = 2.f;
    i.partialLevel = 0.18f;
    i.partialDecay = 0.6f;
    i.vibratoDepth = 0.14f;
    i.vibratoRate = 5.5f;
    i.vibratoDelay = 0.18f;
    return i;
}

rt::Instrument Marimba() {
    Instrument i;
    i.envelope = {0.002f, 0.55f, 0.f, 0.12f};
    i.partialRatio = 4.f;
    i.partialLevel = 0.3f;
    i.partialDecay = 0.035f;
    return i;
}

rt::Instrument Arpa() {
    Instrument i;
    i.wave = Wave::Triangle;
    i.envelope = {0.002f, 0.9f, 0.f, 0.25f};
    i.partialRatio = 2.f;
    i.partialLevel = 0.25f;
    i.partialDecay = 0.15f;
    return i;
}

rt::Instrument Punteado(float ancho, float corte) {
    Instrument i;
    i.wave = Wave::Pulse;
    i.width = ancho;
    i.cutoff = corte;
    i.cutoffFollow = 0.75f;
    i.envelope = {0.003f, 0.4f, 0.f, 0.1f};
    return i;
}

rt::Instrument Bajo() {
    Instrument i;
    i.wave = Wave::Triangle;
    i.envelope = {0.006f, 0.35f, 0.55f, 0.07f};
    i.partialRatio = 2.f;
    i.partialLevel = 0.35f;
    i.partialDecay = 0.3f;
    return i;
}

rt::Instrument BajoPunteado() {
    Instrument i = Bajo();
    i.envelope = {0.004f, 0.45f, 0.f, 0.08f};
    i.partialLevel = 0.4f;
    i.partialDecay = 0.12f;
    return i;
}

rt::Instrument Campanita() {
    Instrument i;
    i.envelope = {0.002f, 1.1f, 0.f, 0.3f};
    i.partialRatio = 2.76f;
    i.partialLevel = 0.28f;
    i.partialDecay = 0.09f;
    return i;
}

rt::Instrument CajaMusica() {
    Instrument i;
    i.envelope = {0.002f, 0.9f, 0.f, 0.25f};
    i.partialRatio = 5.4f;
    i.partialLevel = 0.18f;
    i.partialDecay = 0.04f;
    return i;
}

rt::Instrument Kalimba() {
    Instrument i;
    i.envelope = {0.002f, 0.7f, 0.f, 0.15f};
    i.partialRatio = 5.9f;
    i.partialLevel = 0.22f;
    i.partialDecay = 0.02f;
    return i;
}

rt::Instrument Bocina() {
    Instrument i;
    i.wave = Wave::Pulse;
    i.width = 0.3f;
    i.cutoff = 1500.f;
    i.cutoffFollow = 0.2f;
    i.envelope = {0.01f, 0.25f, 0.75f, 0.08f};
    i.vibratoDepth = 0.12f;
    i.vibratoRate = 5.8f;
    return i;
}

rt::Instrument PianoElectrico() {
    Instrument i;
    i.envelope = {0.004f, 1.2f, 0.25f, 0.3f};
    i.partialRatio = 2.f;
    i.partialLevel = 0.3f;
    i.partialDecay = 0.2f;
    i.tremoloDepth = 0.15f;
    i.tremoloRate = 4.f;
    return i;
}

rt::Instrument Clarinete() {
    Instrument i;
    i.wave = Wave::Pulse;
    i.width = 0.5f;
    i.cutoff = 1400.f;
    i.envelope = {0.05f, 0.3f, 0.85f, 0.25f};
    i.vibratoDepth = 0.18f;
    i.vibratoRate = 5.f;
    i.vibratoDelay = 0.25f;
    return i;
}

rt::Instrument Metal() {
    Instrument i;
    i.wave = Wave::Saw;
    i.cutoff = 2200.f;
    i.cutoffFollow = 0.5f;
    i.envelope = {0.025f, 0.35f, 0.8f, 0.2f};
    i.vibratoDepth = 0.1f;
    return i;
}

rt::Instrument Colchon() {
    Instrument i;
    i.wave = Wave::Triangle;
    i.detune = 7.f;
    i.cutoff = 1500.f;
    i.envelope = {0.25f, 0.5f, 0.85f, 0.4f};
    return i;
}

rt::Instrument Ukelele() {
    Instrument i = Punteado(0.4f, 2600.f);
    i.envelope = {0.002f, 0.5f, 0.f, 0.1f};
    i.cutoffFollow = 0.8f;
    return i;
}

rt::Syllable Silaba(double at, double hold, rt::Curve tono, rt::Vowel desde, rt::Vowel hasta) {
    rt::Syllable s;
    s.at = at;
    s.hold = hold;
    s.pitch = std::move(tono);
    s.from = desde;
    s.to = hasta;
    return s;
}

std::string Repetir(std::string_view texto, int veces) {
    std::string todo;
    for (int i = 0; i < veces; ++i) {
        todo += texto;
        todo += ' ';
    }
    return todo;
}

std::string Arpegio(std::initializer_list<std::string_view> acordes, std::string_view patron, std::string_view pasos) {
    const auto palabras = [](std::string_view texto) {
        std::vector<std::string_view> partes;
        for (size_t i = 0; i < texto.size();) {
            const size_t fin = std::min(texto.find(' ', i), texto.size());
            if (fin > i) partes.push_back(texto.substr(i, fin - i));
            i = fin + 1;
        }
        return partes;
    };
    const std::vector<std::string_view> largos = palabras(pasos);
    std::string texto;
    for (std::string_view acorde : acordes) {
        if (acorde == "|") {
            texto += "| ";
            continue;
        }
        const std::vector<std::string_view> notas = palabras(acorde);
        for (size_t i = 0; i < patron.size(); ++i) {
            const char paso = patron[i];
            std::string nota;
            if (paso == '.') {
                nota = "r";
            } else if (paso == '*') {
                for (std::string_view n : notas) {
                    if (!nota.empty()) nota += '+';
                    nota += n;
                }
            } else if (paso >= '0' && paso <= '9' && static_cast<size_t>(paso - '0') < notas.size()) {
                nota = std::string(notas[static_cast<size_t>(paso - '0')]);
            } else {
                nota = "?";  // the score reports it
            }
            const std::string_view largo = largos.empty() ? std::string_view("1") : largos[i % largos.size()];
            texto += nota;
            texto += ':';
            texto += largo;
            texto += ' ';
        }
    }
    return texto;
}

rt::AudioClip Bucle(std::string nombre, const Score& partitura, ListaAvisos& avisos) {
    Anotar(nombre, partitura, avisos);
    const size_t largo = partitura.Samples(kRate);
    Synth synth(kRate, static_cast<double>(largo) / kRate + kCola);
    synth.Play(partitura);
    synth.WrapInto(largo);
    synth.NormalizeRms(BancoSonidos::kRmsMusica);
    return synth.ToClip(std::move(nombre));
}

Synth UnaVez(std::string_view nombre, const Score& partitura, ListaAvisos& avisos) {
    Anotar(nombre, partitura, avisos);
    Synth synth(kRate, partitura.Beats() * partitura.SecondsPerBeat() + kCola);
    synth.Play(partitura);
    return synth;
}

rt::AudioClip Cortinilla(std::string nombre, const Score& partitura, ListaAvisos& avisos) {
    Synth synth = UnaVez(nombre, partitura, avisos);
    synth.TrimSilence();
    synth.NormalizeRms(BancoSonidos::kRmsMusica);
    return synth.ToClip(std::move(nombre));
}

rt::AudioClip Efecto(std::string nombre, Synth& synth) {
    synth.TrimSilence();
    synth.NormalizePeak(BancoSonidos::kPicoEfectos);
    return synth.ToClip(std::move(nombre));
}

Score Partitura(double tempo, int compas, int compases) {
    Score s;
    s.tempo = tempo;
    s.beatsPerBar = compas;
    s.bars = compases;
    return s;
}

}  // namespace tiko::sonidos
