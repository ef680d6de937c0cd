// The game's tunes: the looping music of the menu, the stages and the games, and the two jingles
// that end a game.

#include "core/BancoSonidos.h"
#include "core/Instrumentos.h"

namespace tiko {

namespace {

using rt::Instrument;
using rt::Score;
using rt::Track;
using namespace sonidos;

// Music. Tempos give whole samples per beat at 22050 Hz (120, 100, 90, 108, 105), so every loop
// is an exact number of bars long.

// F major, 120 bpm: a hopping tune over offbeat plucks, kick and clap. The first half asks (it
// stops on the dominant), the second answers home.
rt::AudioClip MenuMusic(ListaAvisos& avisos) {
    Score s = Partitura(120, 4, 8);
    s.Melody(Ocarina(), 0.5f,
             "A5:.5 G5 F5:1 C5:.5 F5 A5:1 | Bb5:.5 A5 G5:1 D5:.5 G5 Bb5:1 |"
             "C6:.5 Bb5 A5 G5 F5 E5 G5:1 | E5:.5 F5 G5:2 r:1 |"
             "A5:.5 G5 F5:1 C5:.5 F5 A5:1 | Bb5:.5 A5 G5:1 D5:.5 G5 Bb5:1 |"
             "A5:.5 C6 Bb5 G5 E5 G5 C5:1 | F5:2 r:1 C5:.5 E5 |")
        .echo = 0.22f;
    s.Melody(Punteado(0.35f, 2400.f), 0.16f,
             Arpegio({"A3 C4 F4", "|", "Bb3 D4 F4", "|", "G3 Bb3 E4", "|", "G3 C4 E4", "|", "A3 C4 F4", "|",
                      "Bb3 D4 F4", "|"},
                     ".*.*.*.*", ".5") +
                 Arpegio({"F3 Bb3 D4", "G3 Bb3 E4", "|"}, ".*.*", ".5") + Arpegio({"A3 C4 F4", "|"}, ".*.*.*.*", ".5"));
    s.Melody(BajoPunteado(), 0.5f,
             "F2:1 C3:.5 F2 A2:1 C3 | Bb2:1 F2:.5 Bb2 D3:1 F3 | C3:1 G2:.5 C3 E3:1 G2 |"
             "C3:1 G2:.5 C3 E3:1 C3 | F2:1 C3:.5 F2 A2:1 C3 | Bb2:1 F2:.5 Bb2 D3:1 F3 |"
             "G2:1 Bb2 C3 E3 | F2:1 C3:.5 F2 A2:1 C3 |");
    s.Rhythm(0.4f, 0.5, Repetir("KxSxkxSx |", 7) + "KxSxk.ss |");
    return Bucle("MenuMusic", s, avisos);
}

// G major, 100 bpm: a sparse marimba over a rolling harp, a sine bass walking down and a shaker.
// It leaves room for the effects of play and is gentle enough to hear for minutes.
rt::AudioClip PuzzleMusic(ListaAvisos& avisos) {
    Score s = Partitura(100, 4, 8);
    s.Melody(Marimba(), 0.55f,
             "r:1 D5:.5 E5 D5:1 B4 | r:1 A4:.5 B4 A4:1 F#4 | r:.5 G4 B4 E5 D5:1 B4 | C5:1 E5 D5:2 |"
             "r:1 D5:.5 E5 D5:1 B4 | r:1 E5:.5 F#5 G5:1 E5 | C5:.5 D5 E5 C5 A4:1 F#4 | G4:2 B4:.5 A4 B4 C5 |")
        .echo = 0.3f;
    s.Melody(Arpa(), 0.2f,
             Arpegio({"G3 B3 D4 G4", "|", "F#3 A3 D4 F#4", "|", "E3 G3 B3 E4", "|", "C3 G3 C4 E4", "|", "G3 B3 D4 G4",
                      "|", "C3 G3 C4 E4", "|"},
                     "01213121", ".5") +
                 Arpegio({"A3 C4 E4 G4", "D3 F#3 A3 D4", "|"}, "0121", ".5") +
                 Arpegio({"G3 B3 D4 G4", "|"}, "01232123", ".5"));
    s.Melody(Bajo(), 0.26f, "G2:2 D3 | F#2 D3 | E2 B2 | C3 G2 | G2 D3 | C3 G2 | A2 D3 | G2 D2 |");
    s.Rhythm(0.22f, 0.5, Repetir("kx.x.x.x |", 8));
    return Bucle("PuzzleMusic", s, avisos);
}

// C major with a curious raised fourth (the D chord over C), 90 bpm in three: a music box tiptoes
// over pizzicato bass and chords, with a wood tick-tock. It ends on G7, which leads back in.
rt::AudioClip PuzzleTutorial(ListaAvisos& avisos) {
    Score s = Partitura(90, 3, 8);
    s.Melody(CajaMusica(), 0.55f,
             "G4:.5 C5 E5:1 D5 | F#5:.5 E5 D5:1 A4 | G4:.5 C5 E5:1 G5 | A5:1.5 F#5:.5 D5:1 |"
             "E5:.5 C5 A4:1 C5 | F5:.5 E5 D5 C5 A4:1 | F#4:.5 A4 C5 D5 F#5:1 | G5:1.5 F5:.5 D5:1 |")
        .echo = 0.3f;
    s.Melody(BajoPunteado(), 0.45f,
             "C3:1 r:1 G2 | C3 r G2 | C3 r G2 | C3 r A2 | A2 r E2 | F2 r C3 | D3 r A2 | G2 r B2 |");
    s.Melody(Punteado(0.4f, 2000.f), 0.14f,
             "r:1 E4+G4 E4+G4 | r F#4+A4 F#4+A4 | r E4+G4 E4+G4 | r F#4+A4 F#4+A4 |"
             "r C4+E4 C4+E4 | r A3+C4+F4 A3+C4+F4 | r C4+F#4 C4+F#4 | r B3+F4 B3+D4+F4 |");
    s.Rhythm(0.25f, 0.5, Repetir("W.t.t. |", 8));
    return Bucle("PuzzleTutorial", s, avisos);
}

// The three stage tunes share key (D major), tempo (108), length (8 bars) and this chord grid, so
// the game can cross from one to another mid-bar and the music simply changes its clothes.
//   | D | A/C# | Bm | G | D/F# | G | Em7 A | D |
Score Escenario() {
    return Partitura(108, 4, 8);
}

// Stage 0, the meadow: marimba, kalimba, plucked bass and woodblocks.
rt::AudioClip SelectionMusic0(ListaAvisos& avisos) {
    Score s = Escenario();
    s.Melody(Marimba(), 0.55f,
             "F#5:.5 A5 F#5 D5 E5:1 F#5 | E5:.5 C#5 A4:1 E5 C#5 | D5:.5 F#5 B5:1 A5:.5 F#5 D5:1 |"
             "G5:1.5 F#5:.5 E5:2 | F#5:.5 A5 F#5 D5 E5:1 F#5 | G5:.5 B5 G5 E5 D5:1 B4 |"
             "E5:.5 G5 F#5 E5 C#5:1 E5 | D5:2 A4:.5 B4 C#5 E5 |")
        .echo = 0.25f;
    s.Melody(Kalimba(), 0.16f,
             Arpegio({"D4 F#4 A4", "|", "C#4 E4 A4", "|", "B3 D4 F#4", "|", "B3 D4 G4", "|", "A3 D4 F#4", "|",
                      "B3 D4 G4", "|"},
                     "0.21.0.2", ".5") +
                 Arpegio({"B3 D4 E4", "C#4 E4 A4", "|"}, "0.21", ".5") + Arpegio({"D4 F#4 A4", "|"}, "0.21.021", ".5"));
    s.Melody(BajoPunteado(), 0.5f,
             "D3:1.5 A2:.5 D3:1 F#3 | C#3:1.5 A2:.5 C#3:1 E3 | B2:1.5 F#2:.5 B2:1 D3 | G2:1.5 D3:.5 G2:1 B2 |"
             "F#2:1.5 A2:.5 D3:1 F#2 | G2:1.5 D3:.5 G2:1 B2 | E2:1 B2 A2 C#3 | D3:1 A2 D3 A2 |");
    s.Rhythm(0.35f, 0.5, Repetir("K.w.k.ww |", 7) + "K.w.kwww |");
    return Bucle("SelectionMusic0", s, avisos);
}

// Stage 1, the road: a toy horn over a chugging bass, shaker and claps.
rt::AudioClip SelectionMusic1(ListaAvisos& avisos) {
    Score s = Escenario();
    s.Melody(Bocina(), 0.4f,
             "D5:.5 D5 F#5 A5 r A5 F#5:1 | E5:.5 E5 G5 E5 r C#5 A4:1 | B4:.5 D5 F#5 B5 A5 F#5 D5:1 |"
             "G5:.5 F#5 E5 D5 E5:2 | D5:.5 D5 F#5 A5 r A5 F#5:1 | G5:.5 G5 B5 G5 r E5 D5:1 |"
             "E5:.5 G5 B5 G5 A5 G5 E5 C#5 | D5:1 A4:.5 F#4 D4:1 A4:.5 C#5 |")
        .echo = 0.15f;
    Track& bajo = s.Melody(BajoPunteado(), 0.5f,
                           "D3:.5 D3 A2 A2 D3 D3 A2 A2 | C#3 C#3 A2 A2 C#3 C#3 E3 E3 |"
                           "B2 B2 F#2 F#2 B2 B2 D3 D3 | G2 G2 D3 D3 G2 G2 B2 B2 |"
                           "F#2 F#2 A2 A2 D3 D3 A2 A2 | G2 G2 D3 D3 G2 G2 B2 B2 |"
                           "E2 E2 B2 B2 A2 A2 C#3 C#3 | D3 D3 A2 A2 D3 D3 A2 C#3 |");
    bajo.gate = 0.6f;
    s.Melody(Punteado(0.5f, 1800.f), 0.13f,
             Arpegio({"D4 F#4 A4", "|", "C#4 E4 A4", "|", "B3 D4 F#4", "|", "B3 D4 G4", "|", "A3 D4 F#4", "|",
                      "B3 D4 G4", "|"},
                     ".*.*", "1") +
                 Arpegio({"B3 D4 E4", "C#4 E4 G4", "|"}, ".*", "1") + Arpegio({"D4 F#4 A4", "|"}, ".*.*", "1"));
    s.Rhythm(0.35f, 0.5, Repetir("KxCxkxCx |", 7) + "KxCxkCCC |");
    return Bucle("SelectionMusic1", s, avisos);
}

// Stage 2, the orchard: little bells over a strummed ukulele, a round bass, kick and hat.
rt::AudioClip SelectionMusic2(ListaAvisos& avisos) {
    Score s = Escenario();
    s.Melody(Campanita(), 0.5f,
             "A5:1.5 F#5:.5 D5:1 F#5 | E5:1.5 C#5:.5 A4:2 | B4:.5 C#5 D5 F#5 B5:1 A5 | G5:1 F#5 E5:2 |"
             "A5:1.5 F#5:.5 D5:1 A5 | B5:1.5 G5:.5 D5:1 B5 | A5:1 G5:.5 F#5 E5:1 C#5 | D5:2 r:.5 E5:.5 F#5 G5 |")
        .echo = 0.3f;
    // Down, down-up, (rest) up, down: the strum of a ukulele.
    Track& uke = s.Melody(Ukelele(), 0.13f,
                          Arpegio({"A3 D4 F#4 A4", "|", "A3 C#4 E4 A4", "|", "B3 D4 F#4 B4", "|", "G3 B3 D4 G4", "|",
                                   "A3 D4 F#4 A4", "|", "G3 B3 D4 G4", "|"},
                                  "***.**", "1 .5 .5 .5 .5 1") +
                              Arpegio({"G3 B3 D4 E4", "A3 C#4 E4 A4", "|"}, "*.*", "1 .5 .5") +
                              Arpegio({"A3 D4 F#4 A4", "|"}, "*.**", "1"));
    uke.strum = 0.018f;
    s.Melody(Bajo(), 0.3f, "D3:2 A2 | C#3 A2 | B2 F#2 | G2 D3 | F#2 A2 | G2 B2 | E2 A2 | D3 A2 |");
    s.Rhythm(0.3f, 0.5, Repetir("K.hxk.hx |", 8));
    return Bucle("SelectionMusic2", s, avisos);
}

// Bb major, 105 bpm: after a game. A flute over soft electric-piano chords, taken easy.
rt::AudioClip PostVictory(ListaAvisos& avisos) {
    Score s = Partitura(105, 4, 8);
    s.Melody(Ocarina(), 0.45f,
             "D5:1 F5 Bb5:1.5 A5:.5 | G5:2 D5:1 r | Eb5:1 G5 Bb5 G5 | F5:1.5 G5:.5 A5:2 |"
             "Bb5:1 A5:.5 G5 F5:1 D5 | Eb5:1 G5 F5 Eb5 | C5:1 Eb5 D5:.5 C5 A4:1 | Bb4:2 F4:.5 G4 A4 C5 |")
        .echo = 0.3f;
    s.Melody(PianoElectrico(), 0.17f,
             "D4+F4+A4:1.5 D4+F4+A4:2.5 | D4+F4+G4+Bb4:1.5 D4+F4+G4+Bb4:2.5 | D4+G4+Bb4:1.5 D4+G4+Bb4:2.5 |"
             "C4+F4+A4:1.5 C4+F4+A4:2.5 | D4+F4+Bb4:1.5 D4+F4+Bb4:2.5 | Eb4+G4+Bb4:1.5 Eb4+G4+Bb4:2.5 |"
             "Eb4+G4+Bb4:1.5 Eb4+G4+Bb4:.5 Eb4+F4+A4:2 | D4+F4+Bb4:4 |");
    s.Melody(Bajo(), 0.45f,
             "Bb2:2 F2:1 A2 | G2:2 D3:1 Bb2 | Eb3:2 Bb2:1 G2 | F2:2 C3:1 A2 | D3:2 F3:1 D3 | Eb3:2 Bb2:1 G2 |"
             "C3:2 F2 | Bb2:2 F2 |");
    s.Rhythm(0.22f, 0.5, Repetir("kxsx.xsx |", 8));
    return Bucle("PostVictory", s, avisos);
}

// C major: a quick rising call and a held chord with bells on top, about three seconds.
rt::AudioClip Victory(ListaAvisos& avisos) {
    Score s = Partitura(150, 3, 2);
    s.Melody(Metal(), 0.45f, "G4:1/3 C5 E5 G5:1 E5:1/2 G5 | C6:3 |");
    s.Melody(Metal(), 0.18f, "r:1 C4+E4+G4:1 B3+D4+G4 | C4+E4+G4+C5:3 |");
    s.Melody(Bajo(), 0.45f, "r:1 C3:1 G2 | C3:3 |");
    s.Melody(Campanita(), 0.3f, "r:3 | C6:1/4 E6 G6 C7 r:2 |").echo = 0.3f;
    s.Rhythm(0.4f, 0.5, "....ss | K..... |");
    return Cortinilla("Victory", s, avisos);
}

// D minor, turning to D major at the end: a soft clarinet sighs down and lands somewhere warm.
rt::AudioClip Derrota(ListaAvisos& avisos) {
    Score s = Partitura(100, 4, 1);
    Instrument clarinete = Clarinete();
    clarinete.envelope.release = 0.35f;
    s.Melody(clarinete, 0.5f, "A4:.5 G4 F4 E4 D4:2 |");
    Instrument colchon = Colchon();
    colchon.envelope = {0.08f, 0.5f, 0.8f, 0.35f};
    s.Melody(colchon, 0.2f, "Bb3+D4:1 A3+C#4:1 A3+D4+F#4:2 |");
    s.Melody(Bajo(), 0.4f, "G2:1 A2 D3:2 |");
    return Cortinilla("Derrota", s, avisos);
}

const BancoSonidos::Registro kMusica{
    {"MenuMusic", true, MenuMusic},
    {"PuzzleMusic", true, PuzzleMusic},
    {"PuzzleTutorial", true, PuzzleTutorial},
    {"SelectionMusic0", true, SelectionMusic0},
    {"SelectionMusic1", true, SelectionMusic1},
    {"SelectionMusic2", true, SelectionMusic2},
    {"Victory", false, Victory},
    {"Derrota", false, Derrota},
    {"PostVictory", true, PostVictory},
};

}  // namespace

}  // namespace tiko
