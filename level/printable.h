#pragma once
// Text that came from a stranger's file or archive, made safe to print on a terminal: used
// wherever the installer, the exporter and the checkers print a name or a line they read.

#include <string>
#include <string_view>

namespace munchy::level {

// text with every control character written out, so that nothing read from a file can move the
// cursor, clear the screen or start a line of its own: C0 controls and DEL as "\xNN" (tab, line
// feed and carriage return as "\t", "\n", "\r"), a backslash as "\\", the C1 controls (U+0080 to
// U+009F) as "\u0080" to "\u009F", and every byte that is not part of well-formed UTF-8 as
// "\xNN". Well-formed UTF-8 from U+00A0 on passes unchanged.
std::string EscapeControls(std::string_view text);

}  // namespace munchy::level
