#pragma once
// Headless play for the soak program and the tick fuzz target: level grids from a generator
// (consistent ones and plainly broken ones), a window host that keeps nothing, drawn sprite
// sheets, a scripted hero, and the game's invariants checked between ticks.

#include <cstdint>
#include <random>
#include <string>

#include "game/rules/game_host.h"
#include "game/rules/session.h"
#include "level/level_file.h"

// A host that remembers only what the checks need: the timers, the Pause mark, the dialogs
// and errors shown.
class SoakHost : public munchy::game::GameHost {
 public:
  bool GameTimerOn = false;
  bool PowerTimerOn = false;
  int PowerTimerStarts = 0;
  bool Paused = false;
  long Dialogs[4] = {0, 0, 0, 0};
  long Errors = 0;
  std::string LastError;
  // The first dialog shown while play went on (a dialog must stop the game first).
  std::string DialogFault;
  // The game whose dialogs are checked: set once its session exists.
  const munchy::game::Game* Watched = nullptr;

  void EnableGameTimer(bool on) override { GameTimerOn = on; }
  void EnablePowerTimer(bool on) override {
    if (on && !PowerTimerOn) ++PowerTimerStarts;
    PowerTimerOn = on;
  }
  void ShowPauseMark(bool checked) override { Paused = checked; }
  void ShowOnWindow(const munchy::platform::Bitmap&, const munchy::platform::Rect&) override {}
  void RepaintWindow() override {}
  void SetLabelText(munchy::game::StatusLabel, const std::string&) override {}
  void SetPowerLabelVisible(bool) override {}
  bool PowerLabelVisible() const override { return false; }
  bool ShowMessageDialog(munchy::game::MessageKind kind) override;
  void ShowAbout() override {}
  void ShowError(const std::string& text) override {
    ++Errors;
    LastError = text;
  }
  void SetOption(munchy::game::OptionItem, bool, bool) override {}
};

// Puts drawn sprite sheets and their masks in place, so that a game starts without pictures.
void InstallSoakSprites(munchy::game::Pictures& pictures);

// A level every rule holds for: rings of cells joined into one maze that holds the hero's
// start and a start cell that opens right for the ghosts; every open side leads to a maze
// cell and no cell opens one way only.
munchy::level::LevelRows ConsistentLevel(std::mt19937& gen);

// Plainly broken rows: random lengths (some past 19), any code, characters that are no codes.
munchy::level::LevelRows BrokenLevel(std::mt19937& gen);

// The 14 lines of a data file for rows, music line first, each ended by CR LF.
std::string DataFileBytes(const std::string& music, const munchy::level::LevelRows& rows);

// True when every rule of a playable level holds for rows (the level checker finds no error).
bool IsConsistent(const munchy::level::LevelRows& rows);

// Plays the game as a keyboard would: now and then it picks a new way at random, otherwise it
// heads for the nearest pill left. Its keys reach the game as commands.
class ScriptedHero {
 public:
  ScriptedHero(std::uint32_t seed, int greed) : gen_(seed), greed_(greed) {}
  // Called once a tick while the game plays; may ask for a direction.
  void Steer(munchy::game::Session& session);

 private:
  std::mt19937 gen_;
  int greed_;  // out of 100: how often it heads for a pill rather than at random
};

// Checks the game between ticks against what must always hold. Commands (Start, Pause) are
// announced first, since they are the only steps that may leave Idle or enter or leave a pause.
class InvariantWatch {
 public:
  explicit InvariantWatch(bool consistentLevels) : consistent_(consistentLevels) {}
  void Command() { commanded_ = true; }
  // "" when everything holds, else what broke.
  std::string Check(const munchy::game::Game& game, const SoakHost& host);

 private:
  bool consistent_;
  bool commanded_ = false;
  bool first_ = true;
  int state_ = 0;
  std::int32_t score_ = 0;
};

// Runs the one-second power countdown from the 45 ms ticks, as the window's timer would,
// sending the power timer's events as commands.
class PowerClock {
 public:
  void Tick(munchy::game::Session& session, const SoakHost& host);

 private:
  int starts_ = -1;
  int ms_ = 0;
};
