#pragma once
// RandomTag: a few lowercase letters and digits drawn afresh from the system's entropy, for names
// that must not collide with another writer's (the whole-file write's temporary files in
// file_io, the set installer's hidden folders beside the sets). Not for anything a seed must
// repeat: that is level/random_draw's RandomBelow.

#include <cstddef>
#include <string>

namespace munchy::platform {

// The letters and digits a tag is made of.
inline constexpr const char* kTagLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// length characters of kTagLetters, each drawn at random.
std::string RandomTag(std::size_t length);

}  // namespace munchy::platform
