#pragma once
// Compiles a tune written in the project's small text form into a module. Used by the audio
// generator and its tests.
//
// The form, one statement a line, "#" starting a comment word:
//   title Gulpo's Theme          song name, at most 20 characters
//   speed 6                      ticks a row (default 6)
//   tempo 125                    tracker tempo: a row lasts speed * 2.5 / tempo seconds
//   bar 16                       rows a bar: each "|"-separated stretch must fill whole bars
//   instrument lead square 40    name, voice (see voices.h), volume 0..64
//   drum k kick                  a lowercase letter that hits a drum instrument
//   riff beat k . h . s . h .    a named run of steps, used as *beat or *beat*4 (four times)
//   pattern A                    then up to four channel lines, all of the same length:
//   1 lead | E5:2 G5:2 C6:4 . |  channel 1..4, its instrument ("-" for none), then steps
//   order A A B A                the patterns in playing order
// Steps: a note C4 F#3 Bb2 (C4 is middle C); a chord, a note with M m 7 m7 d s 5 M7 after it,
// played as an arpeggio; a drum letter; "." (hold) or "-" (silence). After the step: ":n" for
// n rows (default 1), "@v" to set the volume 0..64, "~" for vibrato, ">" to fade.

#include <stdexcept>
#include <string>

#include "mod_file.h"

namespace munchy::tools::audio {

struct TuneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws TuneError naming the line of the first mistake.
Module CompileTune(const std::string& text);

}  // namespace munchy::tools::audio
