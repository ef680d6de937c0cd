// The effects and voices that every scene shares: answers, Tiko's voice and moods, critters,
// buttons, stars, stickers and the studio's logo.

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::Curve;
using rt::Drum;
using rt::FilterMode;
using rt::Instrument;
using rt::NoiseBand;
using rt::Score;
using rt::Syllable;
using rt::Synth;
using rt::Wave;
using namespace sonidos;

constexpr int kRate = BancoSonidos::kFrecuencia;

// Tiko giggling: breathy "hee"s falling in pitch.
rt::AudioClip Risa(std::string nombre, std::initializer_list<float> tonos, double paso, double vocal,
                   uint32_t semilla) {
    Synth s(kRate, tonos.size() * paso + 0.5);
    double at = 0.0;
    uint32_t n = 0;
    for (float tono : tonos) {
        Syllable hee = Silaba(at, vocal, {{0.f, tono}, {static_cast<float>(vocal), tono * 0.87f}}, kI, kE);
        hee.aspiration = 0.045f;
        hee.breath = 0.22f;
        hee.envelope = {0.012f, 0.2f, 0.9f, 0.05f};
        s.Speak(hee, semilla + n++);
        at += paso;
    }
    return Efecto(std::move(nombre), s);
}

// "Ti-ko!": a call with the stress on the second syllable, as a child calls a friend.
rt::AudioClip VozLogo(ListaAvisos&) {
    Synth s(kRate, 1.6);
    s.Hiss(0.0, 0.012, {FilterMode::HighPass, {{0.f, 4500.f}}, 0.8f}, {0.001f, 0.015f, 0.f, 0.01f}, 0.5f, 11);
    Syllable ti = Silaba(0.015, 0.17, {{0.f, 560.f}, {0.17f, 600.f}}, kI, kI);
    ti.envelope = {0.015f, 0.2f, 0.95f, 0.04f};
    s.Speak(ti, 12);
    // The closure of the "k", then its burst.
    s.Hiss(0.29, 0.018, {FilterMode::BandPass, {{0.f, 2300.f}}, 2.f}, {0.001f, 0.025f, 0.f, 0.012f}, 0.6f, 13);
    Syllable ko = Silaba(0.31, 0.62, {{0.f, 650.f}, {0.12f, 620.f}, {0.62f, 470.f}}, kO, kO);
    ko.envelope = {0.02f, 0.4f, 0.9f, 0.18f};
    ko.vibratoDepth = 0.35f;
    s.Speak(ko, 14);
    return Efecto("VozLogo", s);
}

// Right answer: a bright rising "ding-ding".
rt::AudioClip Acierto(ListaAvisos&) {
    Synth s(kRate, 0.6);
    Instrument cristal;
    cristal.envelope = {0.001f, 0.35f, 0.f, 0.1f};
    cristal.partialRatio = 3.f;
    cristal.partialLevel = 0.2f;
    cristal.partialDecay = 0.05f;
    s.Note(0.0, 0.06, 79, cristal, 0.7f);   // G5
    s.Note(0.075, 0.25, 84, cristal, 1.f);  // C6
    s.Note(0.075, 0.25, 88, cristal, 0.35f);
    return Efecto("Acierto", s);
}

// Wrong answer: two soft, low "boo"s, the second sagging a little. Never a buzzer.
rt::AudioClip Error(ListaAvisos&) {
    Synth s(kRate, 0.6);
    Instrument suave;
    suave.wave = Wave::Triangle;
    suave.cutoff = 900.f;
    suave.envelope = {0.012f, 0.25f, 0.6f, 0.07f};
    suave.partialRatio = 2.f;
    suave.partialLevel = 0.3f;
    suave.partialDecay = 0.2f;
    s.Tone(0.0, 0.11, 220.f, suave, 1.f);
    s.Tone(0.15, 0.18, Curve{{0.f, 175.f}, {0.08f, 175.f}, {0.2f, 162.f}}, suave, 1.f);
    return Efecto("Error", s);
}

// Joy, made to sound well alone or all three at once (all in C major).
rt::AudioClip Alegria0(ListaAvisos&) {
    Synth s(kRate, 1.0);
    const int notas[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        s.Note(i * 0.06, i == 3 ? 0.3 : 0.05, notas[i], Marimba(), i == 3 ? 1.f : 0.75f);
        s.Note(i * 0.06, 0.05, notas[i] + 12, Campanita(), 0.25f);
    }
    return Efecto("Alegria0", s);
}

rt::AudioClip Alegria1(ListaAvisos&) {
    Synth s(kRate, 1.0);
    Instrument silbido;
    silbido.envelope = {0.03f, 0.35f, 0.45f, 0.12f};
    silbido.vibratoDepth = 0.45f;
    silbido.vibratoRate = 7.f;
    silbido.vibratoDelay = 0.25f;
    s.Tone(0.0, 0.5, Curve{{0.f, 523.f}, {0.3f, 1047.f}, {0.5f, 1047.f}}, silbido, 1.f);
    return Efecto("Alegria1", s);
}

rt::AudioClip Alegria2(ListaAvisos&) {
    Synth s(kRate, 0.8);
    Syllable yay = Silaba(0.0, 0.36, {{0.f, 520.f}, {0.12f, 700.f}, {0.36f, 620.f}}, kI, kE);
    yay.envelope = {0.02f, 0.3f, 0.9f, 0.1f};
    s.Speak(yay, 21);
    return Efecto("Alegria2", s);
}

// A soft "aww", falling.
rt::AudioClip Decepcion0(ListaAvisos&) {
    Synth s(kRate, 1.1);
    Syllable aww = Silaba(0.0, 0.65, {{0.f, 480.f}, {0.15f, 500.f}, {0.65f, 330.f}}, kA, kAw);
    aww.aspiration = 0.03f;
    aww.breath = 0.15f;
    aww.vibratoDepth = 0.3f;
    aww.envelope = {0.04f, 0.5f, 0.85f, 0.15f};
    s.Speak(aww, 31);
    return Efecto("Decepcion0", s);
}

// "Oh-oh", on a soft flute: a step down and a sag.
rt::AudioClip Decepcion1(ListaAvisos&) {
    Synth s(kRate, 1.1);
    Instrument flauta = Ocarina();
    flauta.envelope.release = 0.15f;
    s.Tone(0.0, 0.16, 392.f, flauta, 0.9f);
    s.Tone(0.22, 0.45, Curve{{0.f, 330.f}, {0.25f, 330.f}, {0.5f, 294.f}}, flauta, 1.f);
    return Efecto("Decepcion1", s);
}

// One bite: a scatter of tiny crackles over a soft jaw thump.
void Mordisco(Synth& s, double at, float gain, rt::NoiseSource& azar) {
    Instrument mandibula;
    mandibula.envelope = {0.003f, 0.06f, 0.f, 0.02f};
    s.Tone(at, 0.05, Curve{{0.f, 160.f}, {0.05f, 90.f}}, mandibula, 0.6f * gain);
    for (int i = 0; i < 12; ++i) {
        // One draw per statement: the order in which a call's arguments are worked out differs
        // between compilers, and the same build must sound the same everywhere.
        const double t = at + azar.Range(0.f, 0.07f);
        const NoiseBand band{FilterMode::BandPass, {{0.f, azar.Range(2200.f, 4200.f)}}, 1.2f};
        const float caida = azar.Range(0.003f, 0.007f);
        const float fuerza = gain * azar.Range(0.4f, 1.f);
        s.Hiss(t, 0.003, band, {0.0005f, caida, 0.f, 0.003f}, fuerza, azar.NextBits());
    }
}

rt::AudioClip Comiendo0(ListaAvisos&) {
    Synth s(kRate, 0.8);
    rt::NoiseSource azar(41);
    Mordisco(s, 0.0, 1.f, azar);
    Mordisco(s, 0.22, 0.85f, azar);
    Mordisco(s, 0.44, 0.7f, azar);
    return Efecto("Comiendo0", s);
}

// "Nom nom": a hum that opens and closes, with a crunch in it.
rt::AudioClip Comiendo1(ListaAvisos&) {
    Synth s(kRate, 0.8);
    rt::NoiseSource azar(42);
    for (int i = 0; i < 2; ++i) {
        Syllable nom = Silaba(i * 0.24, 0.13, {{0.f, 380.f}, {0.13f, 340.f}}, kM, kO);
        nom.envelope = {0.02f, 0.2f, 0.9f, 0.06f};
        s.Speak(nom, 43 + static_cast<uint32_t>(i));
        Mordisco(s, i * 0.24 + 0.1, 0.35f, azar);
    }
    return Efecto("Comiendo1", s);
}

// Two chomps and a gulp.
rt::AudioClip Comiendo2(ListaAvisos&) {
    Synth s(kRate, 0.9);
    rt::NoiseSource azar(44);
    Mordisco(s, 0.0, 1.f, azar);
    Mordisco(s, 0.2, 0.8f, azar);
    Instrument trago;
    trago.envelope = {0.01f, 0.12f, 0.f, 0.05f};
    s.Tone(0.45, 0.12, Curve{{0.f, 600.f}, {0.1f, 200.f}}, trago, 0.8f);
    return Efecto("Comiendo2", s);
}

// A cricket's chirp: two trains of three short pulses.
rt::AudioClip Animalejos0(ListaAvisos&) {
    Synth s(kRate, 0.6);
    Instrument pulso;
    pulso.envelope = {0.003f, 0.02f, 0.f, 0.005f};
    for (int tren = 0; tren < 2; ++tren) {
        for (int i = 0; i < 3; ++i) {
            s.Tone(tren * 0.25 + i * 0.035, 0.015, Curve{{0.f, 3400.f}, {0.02f, 3200.f}}, pulso, 1.f - 0.15f * i);
        }
    }
    return Efecto("Animalejos0", s);
}

// A frog's "rib-bit": a low buzz rattled by a fast tremolo.
rt::AudioClip Animalejos1(ListaAvisos&) {
    Synth s(kRate, 0.7);
    Instrument rana;
    rana.wave = Wave::Pulse;
    rana.width = 0.25f;
    rana.cutoff = 1000.f;
    rana.envelope = {0.01f, 0.2f, 0.8f, 0.05f};
    rana.tremoloDepth = 0.8f;
    rana.tremoloRate = 30.f;
    s.Tone(0.0, 0.16, Curve{{0.f, 130.f}, {0.15f, 150.f}}, rana, 1.f);
    s.Tone(0.22, 0.12, Curve{{0.f, 160.f}, {0.12f, 140.f}}, rana, 0.9f);
    return Efecto("Animalejos1", s);
}

// A mouse's squeak: two quick rubbery up-and-downs.
rt::AudioClip Animalejos2(ListaAvisos&) {
    Synth s(kRate, 0.5);
    Instrument raton;
    raton.envelope = {0.004f, 0.1f, 0.7f, 0.02f};
    raton.partialRatio = 2.f;
    raton.partialLevel = 0.15f;
    raton.partialDecay = 0.1f;
    s.Tone(0.0, 0.08, Curve{{0.f, 2200.f}, {0.03f, 2700.f}, {0.08f, 2300.f}}, raton, 1.f);
    s.Tone(0.13, 0.07, Curve{{0.f, 2300.f}, {0.025f, 2800.f}, {0.07f, 2250.f}}, raton, 0.85f);
    return Efecto("Animalejos2", s);
}

// A bee flying past: a muffled saw that wobbles, rises and falls.
rt::AudioClip Animalejos3(ListaAvisos&) {
    Synth s(kRate, 1.1);
    Instrument abeja;
    abeja.wave = Wave::Saw;
    abeja.cutoff = 1400.f;
    abeja.vibratoDepth = 0.6f;
    abeja.vibratoRate = 9.f;
    abeja.vibratoDelay = 0.05f;
    abeja.tremoloDepth = 0.3f;
    abeja.tremoloRate = 35.f;
    abeja.envelope = {0.12f, 0.3f, 0.9f, 0.2f};
    s.Tone(0.0, 0.7, Curve{{0.f, 200.f}, {0.4f, 240.f}, {0.8f, 190.f}}, abeja, 1.f);
    return Efecto("Animalejos3", s);
}

// A small fright: a quick breath in and a trembling little "eep!".
rt::AudioClip Animalejos4(ListaAvisos&) {
    Synth s(kRate, 0.7);
    Syllable eep = Silaba(0.0, 0.26, {{0.f, 520.f}, {0.06f, 820.f}, {0.26f, 780.f}}, kI, kI);
    eep.aspiration = 0.05f;
    eep.breath = 0.2f;
    eep.vibratoDepth = 0.6f;
    eep.vibratoRate = 11.f;
    eep.envelope = {0.01f, 0.2f, 0.9f, 0.08f};
    s.Speak(eep, 51);
    return Efecto("Animalejos4", s);
}

rt::AudioClip RisaTiko0(ListaAvisos&) {
    return Risa("RisaTiko0", {640.f, 600.f}, 0.17, 0.085, 61);
}
rt::AudioClip RisaTiko1(ListaAvisos&) {
    return Risa("RisaTiko1", {660.f, 610.f, 560.f}, 0.16, 0.08, 64);
}
rt::AudioClip RisaTiko2(ListaAvisos&) {
    return Risa("RisaTiko2", {600.f, 680.f, 640.f, 560.f}, 0.12, 0.06, 68);
}

// Waiting: "hm-hm-hmm?" and three taps of a finger.
rt::AudioClip TikoEsperando(ListaAvisos&) {
    Synth s(kRate, 1.8);
    const float tonos[] = {392.f, 494.f, 440.f};
    const double inicio[] = {0.0, 0.24, 0.48};
    const double largo[] = {0.16, 0.16, 0.36};
    for (int i = 0; i < 3; ++i) {
        Syllable hm = Silaba(inicio[i], largo[i], {{0.f, tonos[i]}}, kM, kM);
        hm.envelope = {0.03f, 0.2f, 0.9f, 0.08f};
        hm.vibratoDepth = 0.15f;
        s.Speak(hm, 71 + static_cast<uint32_t>(i));
    }
    for (int i = 0; i < 3; ++i) s.Hit(1.0 + i * 0.18, Drum::Tick, 0.5f, 75 + static_cast<uint32_t>(i));
    return Efecto("TikoEsperando", s);
}

// A soft bump: a low thump, a puff, and a smaller bounce.
rt::AudioClip Costalada(ListaAvisos&) {
    Synth s(kRate, 0.7);
    Instrument golpe;
    golpe.envelope = {0.002f, 0.25f, 0.f, 0.05f};
    s.Tone(0.0, 0.2, Curve{{0.f, 120.f}, {0.08f, 60.f}}, golpe, 1.f);
    s.Hiss(0.0, 0.04, {FilterMode::LowPass, {{0.f, 500.f}}, 0.7f}, {0.002f, 0.06f, 0.f, 0.03f}, 0.8f, 81);
    s.Tone(0.16, 0.1, Curve{{0.f, 110.f}, {0.06f, 70.f}}, golpe, 0.35f);
    return Efecto("Costalada", s);
}

// A bubble: a sine whose pitch leaps up as it bursts.
rt::AudioClip Pompa(ListaAvisos&) {
    Synth s(kRate, 0.3);
    Instrument burbuja;
    burbuja.envelope = {0.002f, 0.07f, 0.f, 0.02f};
    s.Tone(0.0, 0.06, Curve{{0.f, 450.f}, {0.05f, 1300.f}}, burbuja, 1.f);
    s.Hiss(0.0, 0.002, {FilterMode::BandPass, {{0.f, 3000.f}}, 1.f}, {0.0005f, 0.004f, 0.f, 0.002f}, 0.3f, 91);
    return Efecto("Pompa", s);
}

// A coconut's hollow "bonk", its crack and a few flying bits.
rt::AudioClip CocoExplosion(ListaAvisos&) {
    Synth s(kRate, 0.6);
    Instrument cascara;
    cascara.envelope = {0.001f, 0.22f, 0.f, 0.05f};
    cascara.partialRatio = 1.52f;
    cascara.partialLevel = 0.4f;
    cascara.partialDecay = 0.05f;
    s.Tone(0.0, 0.15, Curve{{0.f, 480.f}, {0.1f, 390.f}}, cascara, 1.f);
    s.Hiss(0.0, 0.02, {FilterMode::BandPass, {{0.f, 1800.f}}, 1.f}, {0.001f, 0.03f, 0.f, 0.01f}, 0.7f, 101);
    rt::NoiseSource azar(102);
    for (int i = 0; i < 5; ++i) {
        const double t = 0.05 + azar.Range(0.f, 0.16f);
        const float fuerza = azar.Range(0.15f, 0.3f);
        s.Hit(t, Drum::Tick, fuerza, azar.NextBits());
    }
    return Efecto("CocoExplosion", s);
}

// A whoosh: breathy noise whose band sweeps up and back down.
rt::AudioClip Whoses(ListaAvisos&) {
    Synth s(kRate, 0.8);
    s.Hiss(0.0, 0.3, {FilterMode::BandPass, {{0.f, 400.f}, {0.22f, 2200.f}, {0.5f, 700.f}}, 1.8f},
           {0.18f, 0.3f, 0.6f, 0.15f}, 1.f, 111);
    return Efecto("Whoses", s);
}

// A referee's whistle, "tweet-tweeet": the warble of the ball inside it, a little breath around.
rt::AudioClip Silbato(ListaAvisos&) {
    Synth s(kRate, 0.9);
    Instrument silbato;
    silbato.envelope = {0.008f, 0.1f, 0.85f, 0.04f};
    silbato.vibratoDepth = 0.9f;
    silbato.vibratoRate = 28.f;
    silbato.vibratoDelay = 0.f;
    silbato.tremoloDepth = 0.5f;
    silbato.tremoloRate = 28.f;
    const NoiseBand aire{FilterMode::BandPass, {{0.f, 2100.f}}, 3.f};
    s.Tone(0.0, 0.14, 2100.f, silbato, 1.f);
    s.Hiss(0.0, 0.14, aire, silbato.envelope, 0.3f, 121);
    s.Tone(0.22, 0.4, 2100.f, silbato, 1.f);
    s.Hiss(0.22, 0.4, aire, silbato.envelope, 0.3f, 122);
    return Efecto("Silbato", s);
}

// The studio's logo: a bell motif rising to a held chord, with twinkles settling over it.
rt::AudioClip Vantok(ListaAvisos& avisos) {
    Score s = Partitura(120, 3, 1);
    Instrument campana = Campanita();
    campana.envelope.decay = 0.8f;
    s.Melody(campana, 0.6f, "E5:.5 A5 C#6 E6:1.5 |").echo = 0.35f;
    Instrument colchon = Colchon();
    colchon.envelope = {0.3f, 0.5f, 0.85f, 0.5f};
    s.Melody(colchon, 0.12f, "r:.5 A3+E4+A4+C#5:2.5 |");
    s.echoBeats = 0.375;
    Synth synth = UnaVez("Vantok", s, avisos);
    rt::NoiseSource azar(131);                          // where the twinkles fall
    const int brillos[] = {93, 95, 97, 100, 102, 105};  // A major pentatonic, high
    Instrument chispa = Campanita();
    chispa.envelope.decay = 0.35f;
    for (int i = 0; i < 7; ++i) {
        const double t = 0.5 + i * 0.12 + azar.Range(0.f, 0.04f);
        synth.Note(t, 0.02, brillos[azar.NextBits() % 6], chispa, 0.22f * (1.f - i * 0.1f));
    }
    synth.Echo(0.17, 0.3f, 0.3f);
    return Efecto("Vantok", synth);
}

// A balloon: a burst of noise over a small low thump.
rt::AudioClip Pop(ListaAvisos&) {
    Synth s(kRate, 0.3);
    s.Hiss(0.0, 0.01, {FilterMode::LowPass, {{0.f, 6000.f}}, 0.7f}, {0.0005f, 0.06f, 0.f, 0.02f}, 1.f, 141);
    s.Hiss(0.0, 0.01, {FilterMode::BandPass, {{0.f, 900.f}}, 1.f}, {0.0005f, 0.04f, 0.f, 0.02f}, 0.6f, 142);
    Instrument golpe;
    golpe.envelope = {0.001f, 0.08f, 0.f, 0.02f};
    s.Tone(0.0, 0.05, Curve{{0.f, 180.f}, {0.05f, 70.f}}, golpe, 0.6f);
    return Efecto("Pop", s);
}

// A clock's tick: a tiny high knock.
rt::AudioClip Tic(ListaAvisos&) {
    Synth s(kRate, 0.1);
    Instrument tic;
    tic.envelope = {0.0005f, 0.012f, 0.f, 0.004f};
    tic.partialRatio = 1.7f;
    tic.partialLevel = 0.4f;
    tic.partialDecay = 0.006f;
    s.Tone(0.0, 0.008, 2600.f, tic, 1.f);
    s.Hiss(0.0, 0.002, {FilterMode::HighPass, {{0.f, 3000.f}}, 0.7f}, {0.0003f, 0.004f, 0.f, 0.002f}, 0.4f, 151);
    return Efecto("Tic", s);
}

// A button: a soft, round "tup".
rt::AudioClip Tap(ListaAvisos&) {
    Synth s(kRate, 0.2);
    Instrument tap;
    tap.envelope = {0.001f, 0.06f, 0.f, 0.02f};
    tap.partialRatio = 2.f;
    tap.partialLevel = 0.15f;
    tap.partialDecay = 0.01f;
    s.Tone(0.0, 0.03, Curve{{0.f, 700.f}, {0.03f, 520.f}}, tap, 1.f);
    return Efecto("Tap", s);
}

// A short slide upwards, with a little friction.
rt::AudioClip Deslizar(ListaAvisos&) {
    Synth s(kRate, 0.5);
    Instrument tobogan;
    tobogan.wave = Wave::Triangle;
    tobogan.envelope = {0.02f, 0.2f, 0.8f, 0.06f};
    s.Tone(0.0, 0.18, Curve{{0.f, 330.f}, {0.22f, 880.f}}, tobogan, 1.f);
    s.Hiss(0.0, 0.18, {FilterMode::BandPass, {{0.f, 800.f}, {0.22f, 2500.f}}, 2.f}, tobogan.envelope, 0.15f, 161);
    return Efecto("Deslizar", s);
}

// A little bird's wings: five quick puffs of air.
rt::AudioClip Aleteo(ListaAvisos&) {
    Synth s(kRate, 0.5);
    const float fuerza[] = {0.9f, 1.f, 0.85f, 0.75f, 0.6f};
    for (int i = 0; i < 5; ++i) {
        const double t = i * 0.07;
        s.Hiss(t, 0.02, {FilterMode::LowPass, {{0.f, 1300.f + 80.f * i}}, 0.9f}, {0.006f, 0.04f, 0.f, 0.02f}, fuerza[i],
               171 + static_cast<uint32_t>(i));
        s.Hiss(t, 0.02, {FilterMode::LowPass, {{0.f, 300.f}}, 0.7f}, {0.006f, 0.03f, 0.f, 0.02f}, 0.8f * fuerza[i],
               181 + static_cast<uint32_t>(i));
    }
    return Efecto("Aleteo", s);
}

// A bird's cheep: one quick swoop up and down.
rt::AudioClip Pio(ListaAvisos&) {
    Synth s(kRate, 0.3);
    Instrument pio;
    pio.envelope = {0.004f, 0.08f, 0.6f, 0.02f};
    s.Tone(0.0, 0.08, Curve{{0.f, 2200.f}, {0.03f, 3400.f}, {0.09f, 2500.f}}, pio, 1.f);
    return Efecto("Pio", s);
}

// A star arriving: glitter climbing up to a clear "ting", with an echo.
rt::AudioClip Estrella(ListaAvisos&) {
    Synth s(kRate, 1.3);
    Instrument brillo = Campanita();
    brillo.envelope.decay = 0.25f;
    const int notas[] = {84, 88, 91, 93, 96};
    for (int i = 0; i < 5; ++i) s.Note(i * 0.035, 0.02, notas[i], brillo, 0.35f + 0.08f * i);
    Instrument ting = Campanita();
    ting.envelope.decay = 0.5f;
    s.Note(0.2, 0.05, 91, ting, 1.f);
    s.Echo(0.09, 0.35f, 0.35f);
    return Efecto("Estrella", s);
}

// One step of a counter: a tiny blip, over before the next at ten a second.
rt::AudioClip Cuenta(ListaAvisos&) {
    Synth s(kRate, 0.1);
    Instrument blip;
    blip.envelope = {0.001f, 0.05f, 0.f, 0.015f};
    blip.partialRatio = 2.f;
    blip.partialLevel = 0.2f;
    blip.partialDecay = 0.02f;
    s.Tone(0.0, 0.02, Curve{{0.f, 1250.f}, {0.01f, 1320.f}}, blip, 1.f);
    return Efecto("Cuenta", s);
}

// A padlock shaken: metal clinks, then the dull clunk of a shackle that holds.
rt::AudioClip Candado(ListaAvisos&) {
    Synth s(kRate, 0.7);
    const double tiempos[] = {0.0, 0.06, 0.14, 0.19, 0.3};
    const float bases[] = {2300.f, 2050.f, 2450.f, 2200.f, 2350.f};
    const float ratios[] = {1.f, 1.47f, 2.09f};
    const float caidas[] = {0.05f, 0.035f, 0.025f};
    for (int i = 0; i < 5; ++i) {
        for (int p = 0; p < 3; ++p) {
            Instrument metal;
            metal.envelope = {0.0005f, caidas[p], 0.f, 0.01f};
            s.Tone(tiempos[i], 0.005, bases[i] * ratios[p], metal, (p == 0 ? 0.6f : 0.35f) * (1.f - 0.1f * i));
        }
    }
    Instrument golpe;
    golpe.envelope = {0.001f, 0.08f, 0.f, 0.03f};
    s.Tone(0.38, 0.05, Curve{{0.f, 300.f}, {0.05f, 220.f}}, golpe, 0.8f);
    s.Hiss(0.38, 0.01, {FilterMode::LowPass, {{0.f, 1200.f}}, 0.7f}, {0.001f, 0.04f, 0.f, 0.02f}, 0.5f, 191);
    return Efecto("Candado", s);
}

// A sticker won: a quick brass "ta-da" with a run of bells shooting up over it.
rt::AudioClip Cromo(ListaAvisos& avisos) {
    Score s = Partitura(150, 4, 1);
    s.Melody(Metal(), 0.5f, "C5:1/3 E5 G5 C6:2 r:1 |");
    s.Melody(Metal(), 0.2f, "r:1 E4+G4+C5:2 r:1 |");
    s.Melody(Campanita(), 0.25f, "r:1 C6:1/8 D6 E6 G6 A6 C7 D7 E7 r:2 |").echo = 0.3f;
    s.echoBeats = 0.5;
    Synth synth = UnaVez("Cromo", s, avisos);
    return Efecto("Cromo", synth);
}

const BancoSonidos::Registro kEfectos{
    {"Acierto", false, Acierto},
    {"Error", false, Error},
    {"Alegria0", false, Alegria0},
    {"Alegria1", false, Alegria1},
    {"Alegria2", false, Alegria2},
    {"Decepcion0", false, Decepcion0},
    {"Decepcion1", false, Decepcion1},
    {"Comiendo0", false, Comiendo0},
    {"Comiendo1", false, Comiendo1},
    {"Comiendo2", false, Comiendo2},
    {"Animalejos0", false, Animalejos0},
    {"Animalejos1", false, Animalejos1},
    {"Animalejos2", false, Animalejos2},
    {"Animalejos3", false, Animalejos3},
    {"Animalejos4", false, Animalejos4},
    {"RisaTiko0", false, RisaTiko0},
    {"RisaTiko1", false, RisaTiko1},
    {"RisaTiko2", false, RisaTiko2},
    {"TikoEsperando", false, TikoEsperando},
    {"Costalada", false, Costalada},
    {"Pompa", false, Pompa},
    {"CocoExplosion", false, CocoExplosion},
    {"Whoses", false, Whoses},
    {"Silbato", false, Silbato},
    {"Vantok", false, Vantok},
    {"VozLogo", false, VozLogo},
    {"Pop", false, Pop},
    {"Tic", false, Tic},
    {"Tap", false, Tap},
    {"Deslizar", false, Deslizar},
    {"Aleteo", false, Aleteo},
    {"Pio", false, Pio},
    {"Estrella", false, Estrella},
    {"Cuenta", false, Cuenta},
    {"Candado", false, Candado},
    {"Cromo", false, Cromo},
};

}  // namespace

}  // namespace tiko
