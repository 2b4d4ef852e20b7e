#pragma once
// Golden, what a replay played again must end with in every build: the game's score, level, lives
// and ticks and the SHA-256 of its last frame's pixels, in a small text file beside the replay.
// The golden test and the maker of the golden files (make_golden_replay) use it.

#include <cstdint>
#include <optional>
#include <string>

#include "game/replay/replay_run.h"

namespace munchy::testing {

struct Golden {
  std::int32_t score = 0, level = 0, lives = 0;
  std::int64_t ticks = 0;
  std::string frame;  // FrameHash of the last frame

  friend bool operator==(const Golden&, const Golden&) = default;
};

// The SHA-256 of a frame's size and pixels (each as four bytes, low first), in hexadecimal.
std::string FrameHash(const munchy::platform::Bitmap& frame);

Golden GoldenOf(const munchy::game::replay::ReplayPlayed& played);

// "score S\nlevel L\nlives V\nticks T\nframe HASH\n", and back; nullopt for anything else.
std::string FormatGolden(const Golden& golden);
std::optional<Golden> ParseGolden(const std::string& text);

}  // namespace munchy::testing
