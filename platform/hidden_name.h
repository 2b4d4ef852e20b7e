#pragma once
// Hidden names for work in progress beside a file or folder: "." NAME MARK and eight lowercase
// letters or digits drawn afresh from the system's entropy, so that two writers never pick the
// same one, and the reading of such a name back, for the tidying of what a crash left. The one
// maker of them: the whole-file write's temporary files (file_io, mark ".tmp"), which the
// replays' store tidies; the set installer's hidden folders (".new-", ".old-"). Not for anything
// a seed must repeat: that is level/random_draw's RandomBelow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace munchy::platform {

// How many letters or digits end a hidden name.
inline constexpr std::size_t kHiddenTagLength = 8;

// A new hidden name for name: "." + name + mark + kHiddenTagLength letters or digits
// ("a-z", "0-9"), each drawn at random.
std::string HiddenName(std::string_view name, std::string_view mark);

// The name a hidden name of mark was made for: hidden is "." NAME mark and kHiddenTagLength
// letters or digits, NAME not empty. Nothing for any other name.
std::optional<std::string> HiddenNameOwner(std::string_view hidden, std::string_view mark);

}  // namespace munchy::platform
