#pragma once
// A piece of music written as text: tracks of notes in beats, read from a small notation.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Instrument.h"

namespace rt {

// One note of a track, in beats from the start of the piece.
struct Note {
    double beat = 0.0;
    double beats = 1.0;
    int midi = 60;  // for a drum track, the Drum
    float velocity = 1.f;
    int chordIndex = 0;  // place within a chord, for strumming
};

struct Track {
    Instrument instrument;
    float gain = 1.f;
    bool drums = false;
    float gate = 0.9f;    // how much of its written length a note is held
    float strum = 0.f;    // seconds between the notes of a chord, low to high
    float echo = 0.f;     // how much of the track is sent to the score's echo
    double length = 0.0;  // beats written
    std::vector<Note> notes;
};

// A piece of music written in a small text notation, one track at a time.
//
// Melody:  "C5:1 E5:.5 G5:.5 | A5:2 r:2 | C4+E4+G4:4 | Bb3:1/3 ..."
//   a note is a letter A-G, an optional # or b, and an octave (C4 is middle C), or a MIDI number;
//   "r" is a rest; notes joined by "+" sound together; ":beats" gives the length as a decimal or a
//   fraction and carries on to the following notes until changed.
// Rhythm:  "K.h.S.h. | K.hkS.hh"  one character per step of `stepBeats`:
//   k kick, s snare, h closed hat, x shaker, w woodblock, t tick, c clap, "." rest;
//   a capital letter is an accented hit.
// In both, "|" marks a bar line and is checked against the metre; spaces are free. Every mistake
// (an unknown word, a bar line off the bar, a track longer or shorter than the piece) is recorded in
// `problems`, so a slip in a tune is found by a test instead of by ear.
struct Score {
    double tempo = 120.0;  // beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    double echoBeats = 0.75;  // the echo that tracks send to: its delay and how much each repeat keeps
    float echoFeedback = 0.3f;
    std::vector<Track> tracks;
    std::vector<std::string> problems;

    Track& Melody(const Instrument& instrument, float gain, std::string_view notation);
    Track& Rhythm(float gain, double stepBeats, std::string_view pattern);

    double Beats() const { return static_cast<double>(bars) * beatsPerBar; }
    double SecondsPerBeat() const { return 60.0 / tempo; }
    // The exact length of the piece in samples: what a loop repeats.
    size_t Samples(int sampleRate) const;
    size_t SampleAt(double beat, int sampleRate) const;
};

}  // namespace rt
