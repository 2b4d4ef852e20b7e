#pragma once
// DrawBoundKeys: the title screen's Controls panel drawn again with the keys in force, for when
// the player has changed them. The game window paints it over the title picture; the command
// line's --help names the keys as the panel does.

#include <QImage>
#include <QString>

#include "game/keep/key_bindings.h"

namespace munchy::game::ui {

// Where the title picture shows its keys; the panel covers this area whole.
inline constexpr int kKeysPanelLeft = 70, kKeysPanelTop = 290, kKeysPanelWidth = 500, kKeysPanelHeight = 142;

void DrawBoundKeys(QImage& image, const keep::KeyBindings& keys);

// A key as the panel names it: letters, digits and named keys as the Controls dialog shows
// them ("A", "7", "Left", "F2", "Space"); a key that prints a lone mark by its name ("Comma",
// "Full Stop", "Slash"), or else the mark in quotes, so that "left:  , or Left" never shows.
QString TitleKeyName(int key);
// The keys of an action as the panel lists them: "A or Up", "P", "no key". `Munchy --help` lists
// the default keys so too.
QString TitleKeysOf(const keep::KeyBindings& keys, keep::KeyAction action);

}  // namespace munchy::game::ui
