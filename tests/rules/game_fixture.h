#pragma once
// A game on a small real level: a temporary program folder with its images/, levels/ and
// audio/ folders written at test time, the recording host and audio device sharing one log,
// and a fresh session over them for every test.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/rules/session.h"
#include "log_lines.h"
#include "recording_audio.h"
#include "recording_host.h"

// One cell of the level grid, (column, row) from 1.
using Cell = std::pair<int, int>;

// A ring of 30 cells: row 1 and row 9 from column 1 to 8, columns 1 and 8 from row 1 to 9.
// The hero starts on its corner (8, 9); the ghosts start on (1, 1), a power pill, and go
// round it clockwise without a choice anywhere.
extern const std::vector<std::string> kRingRows;
constexpr int kRingPills = 30;

// The ring walked clockwise from the hero's start cell: left along row 9, up column 1,
// right along row 1, down column 8 to (8, 8), the last pill.
std::vector<Cell> RingPath();

// The direction that leads from a cell to its neighbour.
int StepDir(const Cell& from, const Cell& to);

// "Label <n> <text>" as the recording host logs it.
std::string LabelLine(munchy::game::StatusLabel label, const std::string& text);

// The checks over the shared log: InOrder, NoneOf, CountLines (log_lines.h).
using munchy::testing::CountLines;
using munchy::testing::InOrder;
using munchy::testing::NoneOf;

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes level n: a picture of the given grey and a data file with the music line and rows.
  void WriteLevel(int n, const std::string& music, const std::vector<std::string>& rows, int grey = 40);
  // Writes a file of any content below the program folder.
  void WriteFile(const std::string& relative, const std::string& content);
  void RemoveFile(const std::string& relative);
  std::string PathOf(const std::string& relative) const { return appDir_ + relative; }

  // Counts the levels on disk as the window does at start-up.
  void CountLevelsOnDisk();
  // Game > Start on the levels written; asserts that play began. The log is cleared after.
  void StartPlaying();

  RecordingHost host;
  RecordingAudio audio{&host.Log};
  munchy::game::Session session{host, &audio};
  munchy::game::Game& game = session.game;
  munchy::game::Pictures& pictures = session.pictures;
  munchy::game::SoundState& sound = session.sound;
  munchy::game::AssetFolders& folders = session.folders;

 private:
  std::string appDir_;
};
