#pragma once
// Text that came from a stranger's file or archive, made safe to print on a terminal or show in a
// window: used wherever the installer, the exporter and the checkers print a name or a line they
// read, and by the game's lists and boxes that show one.

#include <cstdint>
#include <string>
#include <string_view>

namespace munchy::level {

// True for the characters that steer how text shows rather than being text: the C0 controls and
// DEL, the C1 controls (U+0080 to U+009F), and the bidirectional controls, which turn the order
// of what follows them around ("evil\u202Egnp.exe" shows as "evilexe.png"): U+061C, U+200E,
// U+200F, U+202A to U+202E and U+2066 to U+2069. What EscapeControls writes out, and what the
// windows show in their place.
bool IsControlCharacter(std::uint32_t code);

// text with every control character written out, so that nothing read from a file can move the
// cursor, clear the screen, start a line of its own or reverse what a line shows: C0 controls and
// DEL as "\xNN" (tab, line feed and carriage return as "\t", "\n", "\r"), a backslash as "\\",
// the C1 controls as "\u0080" to "\u009F", the bidirectional controls as "\u202E" and so on, and
// every byte that is not part of well-formed UTF-8 as "\xNN". Every other character of well-formed
// UTF-8 from U+00A0 on passes unchanged.
std::string EscapeControls(std::string_view text);

}  // namespace munchy::level
