#pragma once
// The status bar's texts: pills, level, lives, score and the power countdown, sent to the
// window's labels. Called by the transitions and tests.

#include <cstdint>
#include <string>

#include "game/rules/session.h"

namespace munchy::game {

// A number with at least three digits, its sign in front: 7 reads "007", -7 "-007".
std::string PadNumber(std::int32_t number);
void UpdateStatus(Session& s);

}  // namespace munchy::game
