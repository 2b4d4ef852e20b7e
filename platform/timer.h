#pragma once
// The millisecond tick counter: 32 bits, wrapping after about 49.7 days like the system's.
// Used by the hero's mouth animation.

#include <cstdint>

namespace munchy::platform {

std::uint32_t TickCount();

}  // namespace munchy::platform
