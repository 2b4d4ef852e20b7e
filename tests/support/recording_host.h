#pragma once
// A GameHost that records what the rules asked of the window, for headless tests. Every call
// is also appended to Log as one short line ("GameTimer on", "Dialog 0", ...), so a test can
// check the order of observable steps. Like the window it shows the rules' boxes and returns:
// a test answers them (Command::Answer, AnswerBoxes) once the command has returned.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/game_host.h"

class RecordingHost : public munchy::game::GameHost {
 public:
  std::vector<std::string> Log;

  bool GameTimerOn = false;
  bool PowerTimerOn = false;
  int PowerTimerStarts = 0;  // enables of a stopped power timer: each starts a fresh period
  bool Paused = false;  // Game > Pause's mark as the rules last showed it
  std::array<std::string, munchy::game::kStatusLabelCount> Labels{"000/000", "1", "3", "0", "0"};
  bool PowerVisible = false;
  std::vector<munchy::platform::Rect> WindowCopies;
  int Repaints = 0;
  std::vector<munchy::game::MessageKind> Dialogs;
  bool DialogPictureLoads = true;  // false: dialogs show without their pictures
  int Abouts = 0;
  std::vector<std::string> Errors;
  std::array<bool, 2> OptionCheckedState{false, false};  // the Options items' marks as last shown
  std::array<bool, 2> OptionEnabledState{true, true};

  // What RecordScore says went wrong keeping the score; empty: nothing.
  std::string ScoreTrouble;

  // Run as a box shows, to look at the state then.
  std::function<void(munchy::game::MessageKind)> OnDialog;
  std::function<void()> OnAbout;
  std::function<void()> OnHighScores;
  std::function<void()> OnError;

  void EnableGameTimer(bool on) override {
    GameTimerOn = on;
    Log.push_back(on ? "GameTimer on" : "GameTimer off");
  }
  void EnablePowerTimer(bool on) override {
    if (on && !PowerTimerOn) ++PowerTimerStarts;
    PowerTimerOn = on;
    Log.push_back(on ? "PowerTimer on" : "PowerTimer off");
  }
  void ShowPauseMark(bool checked) override {
    Paused = checked;
    Log.push_back(checked ? "Pause checked" : "Pause unchecked");
  }
  void ShowOnWindow(const munchy::platform::Bitmap&, const munchy::platform::Rect& r) override { WindowCopies.push_back(r); }
  void RepaintWindow() override {
    ++Repaints;
    Log.push_back("Repaint");
  }
  void SetLabelText(munchy::game::StatusLabel label, const std::string& text) override {
    Labels[label] = text;
    Log.push_back("Label " + std::to_string(label) + " " + text);
  }
  void SetPowerLabelVisible(bool visible) override {
    PowerVisible = visible;
    Log.push_back(visible ? "PowerLabel shown" : "PowerLabel hidden");
  }
  bool PowerLabelVisible() const override { return PowerVisible; }
  bool ShowMessageDialog(munchy::game::MessageKind kind) override {
    Dialogs.push_back(kind);
    Log.push_back("Dialog " + std::to_string(kind) + (DialogPictureLoads ? "" : " without picture"));
    if (OnDialog) OnDialog(kind);
    return true;
  }
  void ShowAbout() override {
    ++Abouts;
    Log.push_back("About");
    if (OnAbout) OnAbout();
  }
  void ShowError(const std::string& text) override {
    Errors.push_back(text);
    Log.push_back("Error " + text);
    if (OnError) OnError();
  }
  void SetOption(munchy::game::OptionItem item, bool checked, bool enabled) override {
    OptionCheckedState[item] = checked;
    OptionEnabledState[item] = enabled;
  }
  std::string RecordScore(std::int32_t score, std::int32_t level) override {
    Log.push_back("Score " + std::to_string(score) + " level " + std::to_string(level));
    return ScoreTrouble;
  }
  void ShowHighScores() override {
    Log.push_back("HighScores");
    if (OnHighScores) OnHighScores();
  }

  // Lines of Log that start with prefix, in order.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : Log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};
