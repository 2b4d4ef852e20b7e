#include "game/replay/headless_host.h"

namespace munchy::game::replay {

namespace {

// Errors kept: a replay that shows more says so in the first few.
constexpr std::size_t kErrorsKept = 16;

}  // namespace

void HeadlessHost::ShowError(const std::string& text) {
  if (errors_.size() < kErrorsKept) errors_.push_back(text);
}

}  // namespace munchy::game::replay
