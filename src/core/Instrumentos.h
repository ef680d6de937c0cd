#pragma once
// What every sound file of the bank writes with: the game's instruments (soft, rounded timbres,
// nothing bright enough to be shrill on a tablet speaker), the vowels of its little voice, two
// helpers for writing tunes, and the finishing steps that set a clip to the bank's levels.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/BancoSonidos.h"
#include "platform/Synth.h"

namespace tiko::sonidos {

// ---- instruments

// A sine with a soft octave and a singer's vibrato: the cheerful lead.
rt::Instrument Ocarina();
// A wooden bar: a sine with the bright fourth harmonic of a struck bar dying away at once.
rt::Instrument Marimba();
// A harp-like pluck on a triangle.
rt::Instrument Arpa();
// A rounded pulse, plucked: it darkens as it fades.
rt::Instrument Punteado(float ancho, float corte);
// Held bass on a triangle; its octave partial lets small speakers carry the line.
rt::Instrument Bajo();
rt::Instrument BajoPunteado();
// A small bell: its inharmonic partial (2.76) is what makes it ring like metal.
rt::Instrument Campanita();
rt::Instrument CajaMusica();
rt::Instrument Kalimba();
// A toy horn: a rounded pulse held with vibrato.
rt::Instrument Bocina();
rt::Instrument PianoElectrico();
rt::Instrument Clarinete();
// Soft brass for fanfares.
rt::Instrument Metal();
rt::Instrument Colchon();
rt::Instrument Ukelele();

// ---- the voice: formant synthesis of a small, bright voice (a child's formants sit higher than an adult's)

inline constexpr rt::Vowel kI{400.f, 2900.f, 3700.f, 0.6f, 0.4f};
inline constexpr rt::Vowel kE{620.f, 2500.f, 3500.f, 0.55f, 0.3f};
inline constexpr rt::Vowel kA{980.f, 1600.f, 3400.f, 0.5f, 0.25f};
inline constexpr rt::Vowel kO{580.f, 1050.f, 3100.f, 0.45f, 0.2f};
inline constexpr rt::Vowel kAw{740.f, 1150.f, 3100.f, 0.45f, 0.2f};
inline constexpr rt::Vowel kM{300.f, 1300.f, 2600.f, 0.12f, 0.05f};  // a hum through the nose

rt::Syllable Silaba(double at, double hold, rt::Curve tono, rt::Vowel desde, rt::Vowel hasta);

// ---- writing tunes

// The text repeated, a space after each copy.
std::string Repetir(std::string_view texto, int veces);
// Broken chords, one chord after another: in `patron` a digit picks a note of the chord (0 the
// lowest), "*" plays the whole chord, "." rests. `pasos` gives the steps' lengths in beats, used in
// turn ("1 .5 .5" cycles). A "|" among the chords writes a bar line, which the score then checks.
std::string Arpegio(std::initializer_list<std::string_view> acordes, std::string_view patron, std::string_view pasos);
rt::Score Partitura(double tempo, int compas, int compases);

// ---- finishing a clip

// A tune that loops: its tails wrap onto its start, so the end runs into the beginning unbroken. Set
// to the music's level; the score's slips go to `avisos`.
rt::AudioClip Bucle(std::string nombre, const rt::Score& partitura, ListaAvisos& avisos);
// A piece played once, with room after it for its last notes and echoes to die away (not yet finished).
rt::Synth UnaVez(std::string_view nombre, const rt::Score& partitura, ListaAvisos& avisos);
// A jingle played once, set to the music's level.
rt::AudioClip Cortinilla(std::string nombre, const rt::Score& partitura, ListaAvisos& avisos);
// An effect: its silent end dropped, its peak set to the effects' level.
rt::AudioClip Efecto(std::string nombre, rt::Synth& synth);

}  // namespace tiko::sonidos
