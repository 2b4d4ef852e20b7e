/*
 * Writes one message to standard error, its control characters escaped, after "Munchy: ".
 */
#include "game/window/terminal_words.h"

#include <cstdio>

#include "level/printable.h"

namespace munchy::game::ui {

void SayOnTerminal(const std::string& text) {
  std::fprintf(stderr, "Munchy: %s\n", level::EscapeControls(text).c_str());
}

}  // namespace munchy::game::ui
