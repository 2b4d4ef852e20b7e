#pragma once
// The game's own small types and constants: states, a ghost, messages, the boxes the game waits
// on, sound effects, status labels, Options items, mask colours and timer periods. Shared by the
// rules and the window.

#include <cstdint>

#include "level/cells.h"
#include "platform/bitmap.h"

namespace munchy::game {

enum GameState : std::uint8_t { stIdle = 0, stPlaying = 1, stSuspended = 2 };

// Of a fixed width, so that a kind from outside the four (a host asked for an unknown box) is a
// value the dialogs can refuse rather than one the program may not even hold.
enum MessageKind : std::int32_t { mkLifeLost = 0, mkGameOver = 1, mkLevelComplete = 2, mkGameComplete = 3 };

// A box that the rules show and wait on: the transition that shows it does every step up to it,
// both timers off first, and ends there; the player's answer (Command::Answer) runs the rest. The
// four messages, in the order of MessageKind; a message box (a level or the score that could not
// be kept); Help > About; Game > High Scores. None: the game waits on no box.
enum class Box : std::uint8_t { None = 0, LifeLost, GameOver, LevelComplete, GameComplete, Error, About, HighScores };

// The message dialog's kind of a box from LifeLost to GameComplete.
constexpr MessageKind MessageOf(Box box) {
  return static_cast<MessageKind>(static_cast<int>(box) - static_cast<int>(Box::LifeLost));
}

enum SoundEffect { sfxPickup = 0, sfxPowerPill = 1, sfxDead = 2, sfxLifeLost = 3, sfxLevelDone = 4, sfxGameDone = 5 };
constexpr int kSoundEffectCount = 6;

enum StatusLabel { PillsLabel = 0, LevelLabel, LivesLabel, ScoreLabel, PowerLabel };
constexpr int kStatusLabelCount = 5;

// The two Options items whose check marks follow the sound flags.
enum OptionItem { SoundFxOption = 0, MusicOption = 1 };

// A ghost, at its start place until it moves.
struct Ghost {
  std::int32_t X = level::CellLeft(level::kGhostStartColumn);
  std::int32_t Y = level::CellTop(level::kGhostStartRow);
  int Dir = level::dirRight;

  friend bool operator==(const Ghost&, const Ghost&) = default;
};

constexpr platform::Pixel kMaskWhite = 0xFFFFFF;
constexpr platform::Pixel kMaskBlack = 0;

constexpr int kGameTickMs = 45;
constexpr int kPowerTickMs = 1000;
// How long power mode lasts: this many events of the power timer.
constexpr int kPowerSeconds = 10;

}  // namespace munchy::game
