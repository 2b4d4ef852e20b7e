#pragma once
// A GameHost for benchmarks: it does nothing but say the errors, so what is measured is the
// game's own work.

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/rules/game_host.h"

class QuietHost : public munchy::game::GameHost {
 public:
  void EnableGameTimer(bool) override {}
  void EnablePowerTimer(bool) override {}
  void ShowPauseMark(bool) override {}
  void ShowOnWindow(const munchy::platform::Bitmap&, const munchy::platform::Rect&) override {}
  void RepaintWindow() override {}
  void SetLabelText(munchy::game::StatusLabel, const std::string&) override {}
  void SetPowerLabelVisible(bool) override {}
  bool PowerLabelVisible() const override { return false; }
  bool ShowMessageDialog(munchy::game::MessageKind) override { return true; }
  void ShowAbout() override {}
  void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void SetOption(munchy::game::OptionItem, bool, bool) override {}
};
