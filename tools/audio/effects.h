#pragma once
// The game's six sound effects, synthesised: pickup, power pill, game over, life lost, level
// complete and game complete. Used by the audio generator.

#include <string>
#include <vector>

namespace munchy::tools::audio {

// File names of the effects, in the order the game indexes them.
const std::vector<std::string>& EffectFiles();

// The signal (44.1 kHz, -1..1) of one effect named by its file; throws std::invalid_argument
// for an unknown name.
std::vector<float> MakeEffect(const std::string& file);

}  // namespace munchy::tools::audio
