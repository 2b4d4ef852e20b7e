#pragma once
// The instruments the tunes may choose from, synthesised as 8-bit module samples: leads, basses,
// pads and drums. Used by the tune compiler.

#include <string>
#include <vector>

#include "mod_file.h"

namespace munchy::tools::audio {

struct Voice {
  std::string name;
  // Pitched voices: the MIDI note heard when the sample plays at the lowest module note
  // (C-1, period 856). Drums: -1.
  int lowestMidi = -1;
  // Drums: the module note (0..35) at which a hit plays; pitched voices: -1.
  int hitNote = -1;
};

const std::vector<Voice>& Voices();

// The named voice, or nullptr.
const Voice* FindVoice(const std::string& name);

// The sample of a voice (name, data, loop); its volume is left at 64.
ModSample MakeVoiceSample(const std::string& name);

}  // namespace munchy::tools::audio
