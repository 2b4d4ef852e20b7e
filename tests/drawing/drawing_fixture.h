#pragma once
// A fresh session over a recording host for each drawing test, small levels written as
// strings, and sheets and playfield bitmaps filled with patterns in which every pixel tells
// where it came from.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/rules/session.h"
#include "recording_host.h"

// Every pixel of a w x h bitmap different, seeded so that two patterns never agree.
munchy::platform::Bitmap PatternBitmap(int w, int h, munchy::platform::Pixel seed);

// 13 rows from the given ones; missing rows are empty (no maze cells).
munchy::level::LevelRows LevelFrom(std::initializer_list<const char*> rows);

// A level whose 13 rows are all filled with one code.
munchy::level::LevelRows LevelFilledWith(char code);

class DrawingTest : public ::testing::Test {
 protected:
  RecordingHost host;
  munchy::game::Session session{host};
  munchy::game::Game& game = session.game;
  munchy::game::Pictures& pictures = session.pictures;
  munchy::game::SoundState& sound = session.sound;
  munchy::game::AssetFolders& folders = session.folders;


  // Sheets, masks and playfield bitmaps of the real sizes, with distinct patterns.
  void UsePatternPictures();
};
