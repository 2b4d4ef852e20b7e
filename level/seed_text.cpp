/*
 * Reads a decimal seed; the ten-character limit keeps the 64-bit sum from overflowing, so one
 * range check at the end is enough.
 */
#include "level/seed_text.h"

namespace munchy::level {

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace munchy::level
