#pragma once
// HeadlessHost, a GameHost with no window: it keeps the timers' and check marks' states, draws
// nothing beyond the session's own bitmaps and answers every dialog at once, as a player's OK
// would, telling its listener first. The replay runner (replay_run.h) plays replays on it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/game_host.h"

namespace munchy::game::replay {

class HeadlessHost : public GameHost {
 public:
  // Called as each dialog opens, before it is answered: a replay applies the commands that came
  // while it was open (ReplayPlayer::DialogOpened).
  void OnDialog(std::function<void()> opened) { opened_ = std::move(opened); }

  // The error messages the rules showed, in order.
  const std::vector<std::string>& Errors() const { return errors_; }

  void EnableGameTimer(bool) override {}
  void EnablePowerTimer(bool) override {}
  bool PauseChecked() const override { return paused_; }
  void SetPauseChecked(bool checked) override { paused_ = checked; }
  void ShowOnWindow(const platform::Bitmap&, const platform::Rect&) override {}
  void RepaintWindow() override {}
  void SetLabelText(StatusLabel, const std::string&) override {}
  void SetPowerLabelVisible(bool visible) override { powerLabel_ = visible; }
  bool PowerLabelVisible() const override { return powerLabel_; }
  bool ShowMessageDialog(MessageKind kind) override;
  void ShowAbout() override;
  void ShowError(const std::string& text) override;
  bool OptionChecked(OptionItem item) const override { return options_[static_cast<std::size_t>(item)]; }
  void SetOption(OptionItem item, bool checked, bool) override { options_[static_cast<std::size_t>(item)] = checked; }
  void RecordScore(std::int32_t score, std::int32_t level) override;
  void ShowHighScores() override;

 private:
  void Opened();

  std::function<void()> opened_;
  std::vector<std::string> errors_;
  bool paused_ = false;
  bool powerLabel_ = false;
  std::array<bool, 2> options_{false, false};
};

}  // namespace munchy::game::replay
