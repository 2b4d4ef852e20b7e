#pragma once
// ParseSeed, the one reading of a seed a person types: the game's --seed, MunED's --generate and
// --generate-set --seed, and the seed field of MunED's Generate Maze... dialog.

#include <cstdint>
#include <optional>
#include <string_view>

namespace munchy::level {

// The seed text names: 1 to 10 ASCII digits, nothing else (no sign, space or base prefix), of a
// value from 0 to 4294967295. Leading zeros are digits like any other. Nothing for any other text.
std::optional<std::uint32_t> ParseSeed(std::string_view text);

}  // namespace munchy::level
