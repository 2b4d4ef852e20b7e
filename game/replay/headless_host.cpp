#include "game/replay/headless_host.h"

namespace munchy::game::replay {

namespace {

// Errors kept: a replay that shows more says so in the first few.
constexpr std::size_t kErrorsKept = 16;

}  // namespace

void HeadlessHost::Opened() {
  if (opened_) opened_();
}

bool HeadlessHost::ShowMessageDialog(MessageKind) {
  Opened();
  return true;
}

void HeadlessHost::ShowAbout() { Opened(); }

void HeadlessHost::ShowError(const std::string& text) {
  if (errors_.size() < kErrorsKept) errors_.push_back(text);
  Opened();
}

// The score is not kept: a replay played again never enters the high score table.
void HeadlessHost::RecordScore(std::int32_t, std::int32_t) { Opened(); }

void HeadlessHost::ShowHighScores() { Opened(); }

}  // namespace munchy::game::replay
