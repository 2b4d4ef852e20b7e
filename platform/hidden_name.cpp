#include "platform/hidden_name.h"

#include <algorithm>
#include <random>

namespace munchy::platform {

namespace {

// The letters and digits a tag is made of.
constexpr std::string_view kTagLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

bool IsTagLetter(char c) { return kTagLetters.find(c) != std::string_view::npos; }

}  // namespace

std::string HiddenName(std::string_view name, std::string_view mark) {
  // One engine a thread, seeded once from the system: a name is drawn often while a folder fills
  // with names, and random_device may be slow to read.
  thread_local std::mt19937 gen(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, kTagLetters.size() - 1);
  std::string hidden;
  hidden.reserve(1 + name.size() + mark.size() + kHiddenTagLength);
  hidden += '.';
  hidden += name;
  hidden += mark;
  for (std::size_t i = 0; i < kHiddenTagLength; ++i) hidden.push_back(kTagLetters[pick(gen)]);
  return hidden;
}

std::optional<std::string> HiddenNameOwner(std::string_view hidden, std::string_view mark) {
  const std::size_t tail = mark.size() + kHiddenTagLength;
  if (hidden.size() < 2 + tail || hidden.front() != '.') return std::nullopt;
  if (hidden.substr(hidden.size() - tail, mark.size()) != mark) return std::nullopt;
  const std::string_view tag = hidden.substr(hidden.size() - kHiddenTagLength);
  if (!std::all_of(tag.begin(), tag.end(), IsTagLetter)) return std::nullopt;
  return std::string(hidden.substr(1, hidden.size() - 1 - tail));
}

}  // namespace munchy::platform
