#pragma once
// KeyCommand: the command a key press sends the rules under the keys in force (a direction or
// Game > Pause). The game window's key handler uses it.

#include <Qt>
#include <optional>

#include "game/keep/key_bindings.h"
#include "game/rules/command.h"

namespace munchy::game::ui {

// The command of an action: Direction with its way, or Pause.
Command ActionCommand(keep::KeyAction action);

// What a press of key with modifiers sends; nothing for keys the bindings leave alone.
std::optional<Command> KeyCommand(const keep::KeyBindings& keys, int key, Qt::KeyboardModifiers modifiers);

}  // namespace munchy::game::ui
