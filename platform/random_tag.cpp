#include "platform/random_tag.h"

#include <random>

namespace munchy::platform {

std::string RandomTag(std::size_t length) {
  // One engine a thread, seeded once from the system: a tag is drawn often while a folder fills
  // with names, and random_device may be slow to read.
  thread_local std::mt19937 gen(std::random_device{}());
  std::uniform_int_distribution<int> pick(0, 35);
  std::string tag;
  tag.reserve(length);
  for (std::size_t i = 0; i < length; ++i) tag.push_back(kTagLetters[pick(gen)]);
  return tag;
}

}  // namespace munchy::platform
