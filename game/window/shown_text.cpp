/*
 * Escapes control characters in the raw bytes, then decodes them as UTF-8.
 */
#include "game/window/shown_text.h"

#include "level/printable.h"

namespace munchy::game::ui {

QString ShownText(const std::string& text) { return QString::fromStdString(level::EscapeControls(text)); }

}  // namespace munchy::game::ui
