#pragma once
// HeadlessHost, a GameHost with no window: it shows no mark, draws nothing beyond the session's own bitmaps and shows
// no box. A box the rules wait on is answered by whoever plays on it: a replay played again by its own answers (the
// replay runner, replay_run.h), a game of no player's by AnswerBoxes after each command (the demo's maker).

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/game_host.h"

namespace munchy::game::replay {

class HeadlessHost : public GameHost {
 public:
  // The error messages the rules showed, in order.
  const std::vector<std::string>& Errors() const { return errors_; }

  void EnableGameTimer(bool) override {}
  void EnablePowerTimer(bool) override {}
  void ShowPauseMark(bool) override {}
  void ShowOnWindow(const platform::Bitmap&, const platform::Rect&) override {}
  void RepaintWindow() override {}
  void SetLabelText(StatusLabel, const std::string&) override {}
  void SetPowerLabelVisible(bool visible) override { powerLabel_ = visible; }
  bool PowerLabelVisible() const override { return powerLabel_; }
  bool ShowMessageDialog(MessageKind) override { return true; }
  void ShowAbout() override {}
  void ShowError(const std::string& text) override;
  void SetOption(OptionItem, bool, bool) override {}
  // The score is not kept: a replay played again never enters the high score table.
  std::string RecordScore(std::int32_t, std::int32_t) override { return {}; }
  void ShowHighScores() override {}

 private:
  std::vector<std::string> errors_;
  bool powerLabel_ = false;
};

}  // namespace munchy::game::replay
