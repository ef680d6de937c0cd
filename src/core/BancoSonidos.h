#pragma once
// The game's sound bank. The game ships no audio files: every effect, jingle and tune is made here
// by the synthesizer, on first request, and kept for the rest of the run.
//
// Levels, chosen so that music sits under the effects:
// - Effects peak at -6 dBFS (kPicoEfectos); their loudest tenth of a second lies between -11 and
//   -28 dBFS (short clicks and ticks lowest). The player plays some cues at volume scales of 1.8
//   to 2.5, so the effects source must stay at or below 0.8 of full volume (0.5 x 2.5 x 0.8 = 1).
// - Music, the looping tunes and the two end-of-game jingles alike, is set to -16 dBFS RMS
//   (kRmsMusica); a typical tenth of a second lies between -16 and -19 dBFS, and the few peaks above
//   -6 dBFS are bent softly by the limiter and never reach full scale. At equal source volumes the
//   effects stand a few dB over the music; music sources at about half the effects source's volume
//   (for instance 0.25 against 0.4) put the music clearly under them.
// Everything is mono at 22050 Hz: a loop of 18 s takes about 0.8 MB.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace tiko {

class BancoSonidos {
  public:
    static constexpr int kFrecuencia = 22050;
    static constexpr float kPicoEfectos = -6.f;  // dBFS, peak
    static constexpr float kRmsMusica = -16.f;   // dBFS, RMS

    // The clip of that name, made on the first request and then kept; nullptr for an unknown name.
    rt::ClipRef Clip(std::string_view name);
    bool Existe(std::string_view name) const;
    // Whether the clip is music meant to loop (its end runs seamlessly into its start).
    bool EsBucle(std::string_view name) const;
    // Every name the bank can make, music first.
    std::vector<std::string> Nombres() const;
    // Slips found so far in the written tunes (an unknown note, a bar too long); empty when all is well.
    const std::vector<std::string>& Avisos() const { return _avisos; }

  private:
    std::map<std::string, rt::ClipRef, std::less<>> _clips;
    std::vector<std::string> _avisos;
};

}  // namespace tiko
