#pragma once
// The game's sound bank. The game ships no audio files: every effect, jingle and tune is made by the
// synthesizer, on first request, and kept for the rest of the run.
//
// Levels, chosen so that music is clearly heard and still sits under the effects:
// - Effects peak at -6 dBFS (kPicoEfectos); their loudest tenth of a second lies between -11 and
//   -28 dBFS (short clicks and ticks lowest). The player plays some cues at volume scales of 1.8
//   to 2.5, so the effects source must stay at or below 0.8 of full volume (0.5 x 2.5 x 0.8 = 1);
//   at 0.8 a cue played at its own level peaks at -8 dBFS on the output.
// - Music, the looping tunes and the two end-of-game jingles alike, is set to -16 dBFS RMS
//   (kRmsMusica); a typical tenth of a second lies between -16 and -19 dBFS, and the few peaks above
//   -6 dBFS are bent softly by the limiter and never reach full scale. The music sources play at
//   0.63 (MusicManager::volumenMusica), which puts the music at about -20 dBFS RMS on the output.
// - A tablet's small speaker plays little below 250 Hz: every tune keeps most of its energy above
//   it, and every loop sounds on through its restart (its last bar leads into its first).
// Everything is mono at 22050 Hz: a loop of 18 s takes about 0.8 MB.
//
// The sounds are made in files of their own, by kind: core/SonidosMusica.cpp (tunes and jingles),
// core/SonidosEfectos.cpp (the effects and voices every scene shares), menu/SonidosMenu.cpp (the
// living menu and the intro story), and one file per game for
// the game's own effects. Each such file lists its sounds in a BancoSonidos::Registro; nothing else
// needs editing. How a game adds its sounds:
//   1. Write src/games/<game>/Sonidos<Game>.cpp. Every source file whose name begins with "Sonidos"
//      is always linked (see CMakeLists.txt), so its list registers itself before the game starts;
//      such a file uses only this bank, core/Instrumentos.h and the synthesizer.
//   2. In it, one function per sound that makes the clip, finished with sonidos::Efecto (an effect,
//      set to the effects' level) or sonidos::Bucle / sonidos::Cortinilla (music):
//        namespace {
//        rt::AudioClip Globo(ListaAvisos&) {
//            rt::Synth s(BancoSonidos::kFrecuencia, 0.4);
//            ...
//            return sonidos::Efecto("Globo", s);
//        }
//        const BancoSonidos::Registro kSonidosGlobos{{"Globo", false, Globo}, {"GloboMal", false, GloboMal}};
//        }  // namespace
//   3. Play it by name through MusicManager. Names are shared by the whole game: a name made twice is
//      listed twice by Nombres(), which the bank's tests refuse.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace tiko {

// Slips found while making a sound (an unknown note, a bar too long in a written tune).
using ListaAvisos = std::vector<std::string>;

// One sound the bank can make: its name, whether it is music meant to loop, and what makes it.
struct RecetaSonido {
    std::string_view nombre;
    bool bucle = false;
    rt::AudioClip (*hacer)(ListaAvisos&) = nullptr;
};

class BancoSonidos {
  public:
    static constexpr int kFrecuencia = 22050;
    static constexpr float kPicoEfectos = -6.f;  // dBFS, peak
    static constexpr float kRmsMusica = -16.f;   // dBFS, RMS

    // A sound file's list of recipes, declared once at namespace scope; it adds them to every bank.
    class Registro {
      public:
        Registro(std::initializer_list<RecetaSonido> recetas);
    };

    // The clip of that name, made on the first request and then kept; nullptr for an unknown name.
    rt::ClipRef Clip(std::string_view name);
    bool Existe(std::string_view name) const;
    // Whether the clip is music meant to loop (its end runs seamlessly into its start).
    bool EsBucle(std::string_view name) const;
    // Every name the bank can make: the loops first, then the rest, each in alphabetical order.
    std::vector<std::string> Nombres() const;
    // Slips found so far in the written tunes (an unknown note, a bar too long); empty when all is well.
    const ListaAvisos& Avisos() const { return _avisos; }

  private:
    std::map<std::string, rt::ClipRef, std::less<>> _clips;
    ListaAvisos _avisos;
};

}  // namespace tiko
