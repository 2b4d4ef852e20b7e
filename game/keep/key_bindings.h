#pragma once
// KeyBindings: the keys that steer the hero (up to two a direction) and the one that pauses, the
// rule that a key does one thing only, the defaults, and the text form the options file keeps.
// QtCore only: the game window steers with it, the Controls dialog edits it, ChoiceStore keeps it.

#include <QString>
#include <Qt>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace munchy::game::keep {

enum class KeyAction : std::uint8_t { Up, Down, Left, Right, Pause };
inline constexpr int kKeyActionCount = 5;
inline constexpr int kKeysPerDirection = 2;

// One place a key can be bound: an action and which of its keys (0 or 1; Pause has only 0).
struct KeySlot {
  KeyAction action = KeyAction::Up;
  int index = 0;

  friend bool operator==(const KeySlot&, const KeySlot&) = default;
};

// Why an assignment was refused; Assigned when it was made.
struct AssignResult {
  enum Outcome : std::uint8_t { Assigned, InUse, NotBindable, NoSuchSlot };
  Outcome outcome = Assigned;
  KeySlot holder;  // for InUse: the slot that has the key

  bool Ok() const { return outcome == Assigned; }
};

class KeyBindings {
 public:
  // a z , . and the arrow keys; P pauses.
  static KeyBindings Defaults();

  // How many keys an action takes: two for a direction, one for Pause.
  static int SlotCount(KeyAction action);
  // False for keys that cannot stand alone: the modifiers, Tab (the focus moves), Escape (it
  // cancels), F11 (the window's full screen) and keys Qt does not know.
  static bool Bindable(int key);
  // True for the keys that only change another key (Shift, Ctrl, Alt, AltGr, Meta, Super,
  // Hyper): a press of one of them is the start of a key, not a key.
  static bool ModifierOnly(int key);

  // The key in a slot; 0 when the slot is empty or does not exist.
  int Key(KeySlot slot) const;
  // The slot holding key, if any.
  std::optional<KeySlot> Holder(int key) const;
  // Puts key in slot. A key that another slot holds is refused and the slot left as it was;
  // giving a slot the key it has changes nothing and succeeds.
  AssignResult Assign(KeySlot slot, int key);

  // The action a key press asks for. Shift and the keypad do not matter; with Control, Alt or
  // Meta held the press belongs to the menus and shortcuts, never to the game.
  std::optional<KeyAction> ActionFor(int key, Qt::KeyboardModifiers modifiers) const;

  // The text kept for an action: its keys by Qt's names without "Key_", joined by ", "
  // ("A, Up"); empty when the action has no key.
  QString Text(KeyAction action) const;
  // Reads what Text wrote (or a player wrote by hand), one text an action in the order of
  // KeyAction, keeping every key it can and leaving out the rest, each with a line in `ignored`:
  // a name that is no key the game can use, a key written twice, keys past the action's slots,
  // and a key that an earlier action (in the order Up, Down, Left, Right, Pause) already has,
  // which stays with that earlier one. An action with no text, or none of whose keys could be
  // kept, takes those of its defaults that no written key holds; when that leaves it with none,
  // it has no key (also said in `ignored`) until the player chooses one. The lines quote the
  // texts with their control characters escaped.
  static KeyBindings FromTexts(const std::array<std::optional<QString>, kKeyActionCount>& texts,
                               std::vector<std::string>* ignored = nullptr);

  friend bool operator==(const KeyBindings&, const KeyBindings&) = default;

 private:
  // Directions' slots first, then Pause; 0 is an empty slot.
  std::array<std::array<int, kKeysPerDirection>, kKeyActionCount> keys_{};
};

// The name of an action as the options file writes it: "Up" ... "Pause".
QString ActionName(KeyAction action);
// The action as the windows name it: "Up", ... "Pause" in the windows' language.
QString ShownActionName(KeyAction action);

// The plain words the Controls dialog shows when a key is refused; keyName is how the key
// looks to the player.
QString RefusalText(const AssignResult& result, const QString& keyName);

}  // namespace munchy::game::keep
