/*
 * Checks that EscapeControls turns control characters, text-direction controls and bytes that are
 * not valid UTF-8 into visible escapes, and lets other text through unchanged. A backslash in the
 * input is doubled, so that an escape in the output cannot be confused with the same characters
 * typed into a name.
 */
#include "level/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace munchy::level {
namespace {

TEST(EscapeControls, WritesOutWhatATerminalWouldObey) {
  struct Case {
    const char* why;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain text passes", "Caves 2/grid1.jpg", "Caves 2/grid1.jpg"},
      {"UTF-8 names pass", "H\xC3\xB6hlen M\xC3\xBCll \xE2\x9C\x93", "H\xC3\xB6hlen M\xC3\xBCll \xE2\x9C\x93"},
      {"clear screen", "\x1B[2J", "\\x1B[2J"},
      {"a line of its own", "x\nInstalled \"Evil\"", "x\\nInstalled \"Evil\""},
      {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
      {"a backslash cannot fake an escape", "\\x1B", "\\\\x1B"},
      {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
      {"C1 control (CSI) as UTF-8", "\xC2\x9B" "2J", "\\u009B2J"},
      {"a lone C1 byte (latin-1)", "\x9B" "2J", "\\x9B2J"},
      {"latin-1 umlaut is not UTF-8", "H\xF6hlen", "H\\xF6hlen"},
      {"a cut sequence at the end", "ab\xE2\x9C", "ab\\xE2\\x9C"},
      {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      // The bidirectional controls turn what follows them around: "evil<RLO>gnp.exe" would show
      // as "evilexe.png", a score's name could put itself after the score.
      {"right-to-left override", "evil\u202Egnp.exe", "evil\\u202Egnp.exe"},
      {"every embedding, override and pop", "\u202A\u202B\u202C\u202D\u202E", "\\u202A\\u202B\\u202C\\u202D\\u202E"},
      {"the isolates", "\u2066a\u2067b\u2068c\u2069", "\\u2066a\\u2067b\\u2068c\\u2069"},
      {"the marks", "\u200E\u200F\u061C", "\\u200E\\u200F\\u061C"},
      {"their neighbours are text", "\u200D\u2010\u2065\u206A\u061B\u202F", "\u200D\u2010\u2065\u206A\u061B\u202F"},
      {"right-to-left text itself", "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
       "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(EscapeControls(c.in), c.out);
  }
}

}  // namespace
}  // namespace munchy::level
