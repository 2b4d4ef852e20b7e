/*
 * Keeps the table of which keys ask for which action, and turns it into text for the options file
 * and back. Lookups by key go through Holder, which both the press handling and the assigning rest
 * on, so a key found in one slot is refused for another. Zero means no key throughout: an empty
 * slot, an unreadable name and a failed lookup all give it. FromTexts rebuilds a table in two
 * passes, written keys first and defaults after, so that a default never takes a key the player
 * wrote. The functions at the end supply the words, with the file's action names kept apart from
 * the translated ones.
 */
#include "game/keep/key_bindings.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QStringList>

#include "level/printable.h"

namespace munchy::game::keep {

namespace {

constexpr int Index(KeyAction action) { return static_cast<int>(action); }

// Each slot from outside passes here before it indexes keys_. Pause with index 1 is refused
// although the array has room for it, since SlotCount gives Pause one slot.
bool SlotExists(KeySlot slot) {
  return Index(slot.action) >= 0 && Index(slot.action) < kKeyActionCount && slot.index >= 0 &&
         slot.index < KeyBindings::SlotCount(slot.action);
}

// This order decides who wins in FromTexts: when Up and Pause both name P, Up keeps it.
constexpr KeyAction kActions[kKeyActionCount] = {KeyAction::Up, KeyAction::Down, KeyAction::Left, KeyAction::Right,
                                                 KeyAction::Pause};

// A name as the options file spells it, quoted and with its control characters escaped; a long
// one cut after 40 characters.
std::string Quoted(const QString& name) {
  // The cut comes before the escaping, so escapes can make the quoted text longer than 40
  // characters.
  constexpr qsizetype kShown = 40;
  const QString shown = name.size() > kShown ? name.left(kShown) : name;
  return '"' + level::EscapeControls(shown.toStdString()) + (name.size() > kShown ? "...\"" : "\"");
}

// At most this many lines are said for one action; the rest are counted.
constexpr int kLinesAnAction = 4;

// The key a name stands for ("Up", "F2", "Comma"); 0 when it is no key the game can use.
int KeyNamed(const QString& name) {
  const QByteArray spelled = "Key_" + name.toLatin1();
  // Latin-1 turns what it cannot hold into "?": such a name is no key's.
  if (QString::fromLatin1(spelled.mid(4)) != name) return 0;
  bool ok = false;
  // The lookup is case-sensitive: "Up" becomes "Key_Up" and is found, while "up" is not. A name Qt
  // knows can still give 0, as "Escape" does, because Bindable turns it down.
  const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(spelled.constData(), &ok);
  return ok && KeyBindings::Bindable(key) ? key : 0;
}

}  // namespace

KeyBindings KeyBindings::Defaults() {
  KeyBindings b;
  b.keys_[Index(KeyAction::Up)] = {Qt::Key_A, Qt::Key_Up};
  b.keys_[Index(KeyAction::Down)] = {Qt::Key_Z, Qt::Key_Down};
  b.keys_[Index(KeyAction::Left)] = {Qt::Key_Comma, Qt::Key_Left};
  b.keys_[Index(KeyAction::Right)] = {Qt::Key_Period, Qt::Key_Right};
  // The second place stays 0, outside Pause's single slot.
  b.keys_[Index(KeyAction::Pause)] = {Qt::Key_P, 0};
  return b;
}

int KeyBindings::SlotCount(KeyAction action) { return action == KeyAction::Pause ? 1 : kKeysPerDirection; }

bool KeyBindings::ModifierOnly(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
  }
}

bool KeyBindings::Bindable(int key) {
  if (ModifierOnly(key)) return false;
  switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_F11: return false;
    default:
      // Names exist for every key Qt knows; anything else cannot be written down and read back.
      return QMetaEnum::fromType<Qt::Key>().valueToKey(key) != nullptr;
  }
}

int KeyBindings::Key(KeySlot slot) const { return SlotExists(slot) ? keys_[Index(slot.action)][slot.index] : 0; }

std::optional<KeySlot> KeyBindings::Holder(int key) const {
  // Without this, looking up 0 would find the first empty slot and report it as a holder.
  if (key == 0) return std::nullopt;
  for (KeyAction action : kActions)
    for (int i = 0; i < SlotCount(action); ++i)
      if (keys_[Index(action)][i] == key) return KeySlot{action, i};
  return std::nullopt;
}

// The checks run before anything is written, so a refusal leaves the table unchanged. Key 0 is not
// bindable, so a slot can be given another key here but not emptied.
AssignResult KeyBindings::Assign(KeySlot slot, int key) {
  if (!SlotExists(slot)) return {AssignResult::NoSuchSlot, {}};
  if (!Bindable(key)) return {AssignResult::NotBindable, {}};
  if (const auto holder = Holder(key); holder && *holder != slot) return {AssignResult::InUse, *holder};
  keys_[Index(slot.action)][slot.index] = key;
  return {};
}

std::optional<KeyAction> KeyBindings::ActionFor(int key, Qt::KeyboardModifiers modifiers) const {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const auto holder = Holder(key);
  if (!holder) return std::nullopt;
  return holder->action;
}

// Empty slots leave no gap in the text, so a key standing alone in the second slot is read back
// into the first.
QString KeyBindings::Text(KeyAction action) const {
  QStringList names;
  const QMetaEnum meta = QMetaEnum::fromType<Qt::Key>();
  for (int i = 0; i < SlotCount(action); ++i) {
    const int key = keys_[Index(action)][i];
    if (key == 0) continue;
    // Dropping the four characters of "Key_" is undone by KeyNamed, which puts them back.
    if (const char* name = meta.valueToKey(key)) names << QString::fromLatin1(name).mid(4);
  }
  return names.join(", ");
}

KeyBindings KeyBindings::FromTexts(const std::array<std::optional<QString>, kKeyActionCount>& texts,
                                   std::vector<std::string>* ignored) {
  // Counts the complaints for each action, including those past the limit: seven refused names
  // give four lines and then "3 more names left out".
  std::array<int, kKeyActionCount> said{};
  auto say = [ignored, &said](KeyAction action, const std::string& what) {
    if (ignored && ++said[Index(action)] <= kLinesAnAction)
      ignored->push_back("Controls/" + ActionName(action).toStdString() + ": " + what);
  };
  auto sayRest = [ignored, &said](KeyAction action) {
    if (ignored && said[Index(action)] > kLinesAnAction)
      ignored->push_back("Controls/" + ActionName(action).toStdString() + ": " +
                         std::to_string(said[Index(action)] - kLinesAnAction) + " more names left out");
  };
  const KeyBindings defaults = Defaults();
  KeyBindings b;
  // The written keys first, action by action: the first to name a key keeps it.
  for (KeyAction action : kActions) {
    const std::optional<QString>& text = texts[Index(action)];
    if (!text) continue;
    int slot = 0;
    // Splitting at commas cannot break a key's name, as the comma key itself is written "Comma".
    for (const QString& part : text->split(',', Qt::SkipEmptyParts)) {
      const QString name = part.trimmed();
      if (name.isEmpty()) continue;
      const int key = KeyNamed(name);
      const std::optional<KeySlot> holder = b.Holder(key);
      // The order of these tests picks the message: a repeated key is called a repeat even when
      // the slots are full. A key past the last slot is not stored, so with "A, B, C" for Up, a
      // later action may still take C.
      if (key == 0) {
        say(action, Quoted(name) + " is no key the game can use; left out");
      } else if (holder && holder->action == action) {
        say(action, Quoted(name) + " is written twice; the second is left out");
      } else if (holder) {
        say(action, Quoted(name) + " is already the key of " + ActionName(holder->action).toStdString() +
                        ", which keeps it; left out");
      } else if (slot == SlotCount(action)) {
        say(action, Quoted(name) + " is one key more than " + ActionName(action).toStdString() + " takes (" +
                        std::to_string(SlotCount(action)) + "); left out");
      } else {
        b.keys_[Index(action)][slot++] = key;
      }
    }
    sayRest(action);
  }
  // Then the defaults, for actions left without a key, as far as the written keys leave them free.
  std::array<bool, kKeyActionCount> written{};
  // Written keys fill the slots from 0 without gaps, so an empty first slot means none was kept.
  // An action with one written key counts as written and gets no default for its second slot.
  for (KeyAction action : kActions) written[Index(action)] = b.keys_[Index(action)][0] != 0;
  for (KeyAction action : kActions) {
    if (written[Index(action)]) continue;
    int slot = 0;
    for (int i = 0; i < SlotCount(action); ++i) {
      const int key = defaults.keys_[Index(action)][i];
      // If Down is written as "A" and Up has no text, Up's default A is taken, so its arrow key
      // moves into slot 0.
      if (key != 0 && !b.Holder(key)) b.keys_[Index(action)][slot++] = key;
    }
    if (slot == 0) say(action, "no key is left for it; choose one in Options > Controls...");
  }
  return b;
}

// FromTexts puts these words into its messages, and they stay untranslated whatever language the
// windows use.
QString ActionName(KeyAction action) {
  switch (action) {
    case KeyAction::Up: return QStringLiteral("Up");
    case KeyAction::Down: return QStringLiteral("Down");
    case KeyAction::Left: return QStringLiteral("Left");
    case KeyAction::Right: return QStringLiteral("Right");
    case KeyAction::Pause: return QStringLiteral("Pause");
  }
  return {};
}

QString ShownActionName(KeyAction action) {
  // Indexed by KeyAction's value, so the order must match the enum. The macro only marks the words
  // for translation; the lookup happens at each call, in the language installed by then.
  static constexpr const char* kShown[kKeyActionCount] = {
      QT_TRANSLATE_NOOP("KeyBindings", "Up"),    QT_TRANSLATE_NOOP("KeyBindings", "Down"),
      QT_TRANSLATE_NOOP("KeyBindings", "Left"),  QT_TRANSLATE_NOOP("KeyBindings", "Right"),
      QT_TRANSLATE_NOOP("KeyBindings", "Pause"),
  };
  const int index = static_cast<int>(action);
  return index >= 0 && index < kKeyActionCount ? QCoreApplication::translate("KeyBindings", kShown[index]) : QString();
}

QString RefusalText(const AssignResult& result, const QString& keyName) {
  switch (result.outcome) {
    case AssignResult::Assigned: return {};
    case AssignResult::InUse:
      // Both values go in with one arg call, so a "%2" inside the key's name would not be replaced
      // in turn.
      return QCoreApplication::translate("KeyBindings",
                                         "The key %1 is already in use for %2. Choose another key, or change %2 first.")
          .arg(keyName, ShownActionName(result.holder.action));
    case AssignResult::NotBindable:
      return QCoreApplication::translate("KeyBindings", "The key %1 cannot be used for the game.").arg(keyName);
    case AssignResult::NoSuchSlot:
      return QCoreApplication::translate("KeyBindings", "There is no place for another key there.");
  }
  return {};
}

}  // namespace munchy::game::keep
