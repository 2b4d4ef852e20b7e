#pragma once
// The bidirectional controls, which turn the order of the text after them around
// ("evil<U+202E>gnp.exe" shows as "evilexe.png"): for the window tests that check no list, label
// or title shows one as it is.

#include <QString>
#include <algorithm>

namespace munchy::test {

inline bool HoldsBidiControl(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
  });
}

}  // namespace munchy::test
