/*
 * Turns a key press into a rules command in two steps: the bindings give an action, and
 * ActionCommand gives its command.
 */
#include "game/window/key_command.h"

#include "level/cells.h"

namespace munchy::game::ui {

using keep::KeyAction;

Command ActionCommand(KeyAction action) {
  switch (action) {
    case KeyAction::Up: return {Command::Direction, level::dirUp};
    case KeyAction::Down: return {Command::Direction, level::dirDown};
    case KeyAction::Left: return {Command::Direction, level::dirLeft};
    case KeyAction::Right: return {Command::Direction, level::dirRight};
    case KeyAction::Pause: return {Command::Pause};
  }
  // Reached only by a value outside the five enumerators; it pauses, since the function must
  // return a command.
  return {Command::Pause};
}

std::optional<Command> KeyCommand(const keep::KeyBindings& keys, int key, Qt::KeyboardModifiers modifiers) {
  const std::optional<KeyAction> action = keys.ActionFor(key, modifiers);
  if (!action) return std::nullopt;
  return ActionCommand(*action);
}

}  // namespace munchy::game::ui
