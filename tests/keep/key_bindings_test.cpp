// The keys of Options > Controls: the defaults, the one-key-one-action rule, at most two keys a
// direction, and the text kept in the options file read back, also when it was spoilt.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/keep/choice_store.h"
#include "game/keep/key_bindings.h"
#include "tests/support/options_file.h"

using namespace munchy::game::keep;

namespace {

using Texts = std::array<std::optional<QString>, kKeyActionCount>;
using munchy::testing::OptionsFileName;

// The texts kept for Up, Down, ... in order; those left out were never kept.
Texts Kept(std::initializer_list<std::optional<QString>> texts) {
  // A fresh array holds an empty optional in each place, so the actions past the end of the list
  // count as never kept. The copy has no bounds check: a list longer than kKeyActionCount would
  // write past the array.
  Texts out;
  std::copy(texts.begin(), texts.end(), out.begin());
  return out;
}
// Holds the place of an action that was not kept, because a text's position decides its action:
// the text for Pause, the fifth, needs four of these before it or before other texts.
constexpr std::nullopt_t kNone = std::nullopt;

// Used for traces and failure messages alone; no check depends on its form.
std::string Describe(const KeyBindings& b) {
  std::string out;
  for (int i = 0; i < kKeyActionCount; ++i) {
    const auto a = static_cast<KeyAction>(i);
    out += ActionName(a).toStdString() + "=[" + b.Text(a).toStdString() + "] ";
  }
  return out;
}

// One key press and the action it should give; an empty expected means the press is not one of the
// game's keys.
struct PressCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  std::optional<KeyAction> expected;
};

// Shift and the keypad flag do not change which action a key gives, while Alt, Control and Meta
// each make the press none of the game's. Control with Shift and Z shows that the refusing
// modifier wins over the harmless one.
TEST(KeyBindings, DefaultsSteerWithBothSetsAndPauseWithPAndLeaveMenuKeysAlone) {
  const KeyBindings b = KeyBindings::Defaults();
  const PressCase cases[] = {
      {"a", Qt::Key_A, Qt::NoModifier, KeyAction::Up},
      {"shift a", Qt::Key_A, Qt::ShiftModifier, KeyAction::Up},
      {"up arrow", Qt::Key_Up, Qt::NoModifier, KeyAction::Up},
      {"keypad up arrow", Qt::Key_Up, Qt::KeypadModifier, KeyAction::Up},
      {"z", Qt::Key_Z, Qt::NoModifier, KeyAction::Down},
      {"down arrow", Qt::Key_Down, Qt::NoModifier, KeyAction::Down},
      {"comma", Qt::Key_Comma, Qt::NoModifier, KeyAction::Left},
      {"left arrow", Qt::Key_Left, Qt::NoModifier, KeyAction::Left},
      {"full stop", Qt::Key_Period, Qt::NoModifier, KeyAction::Right},
      {"keypad full stop", Qt::Key_Period, Qt::KeypadModifier, KeyAction::Right},
      {"right arrow", Qt::Key_Right, Qt::NoModifier, KeyAction::Right},
      {"p", Qt::Key_P, Qt::NoModifier, KeyAction::Pause},
      {"shift p", Qt::Key_P, Qt::ShiftModifier, KeyAction::Pause},
      // The menus' letters and shortcuts.
      {"alt o", Qt::Key_O, Qt::AltModifier, std::nullopt},
      {"alt a", Qt::Key_A, Qt::AltModifier, std::nullopt},
      {"control a", Qt::Key_A, Qt::ControlModifier, std::nullopt},
      {"meta p", Qt::Key_P, Qt::MetaModifier, std::nullopt},
      {"control shift z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
      // What the shifted comma and full stop produce, and keys nobody bound.
      {"less than", Qt::Key_Less, Qt::ShiftModifier, std::nullopt},
      {"greater than", Qt::Key_Greater, Qt::ShiftModifier, std::nullopt},
      {"q", Qt::Key_Q, Qt::NoModifier, std::nullopt},
      {"space", Qt::Key_Space, Qt::NoModifier, std::nullopt},
      {"no key", 0, Qt::NoModifier, std::nullopt},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides are optionals, so a press that should do nothing has to come back empty, not
    // merely as some other action.
    EXPECT_EQ(b.ActionFor(c.key, c.modifiers), c.expected);
  }
}

// One assignment that must be refused, tried on the default bindings.
struct AssignCase {
  const char* name;
  // The action and the index of its key counted from 0: {Up, 1} is Up's second key.
  KeySlot slot;
  int key;
  AssignResult::Outcome outcome;
  KeySlot holder;  // for InUse
};

// A key may stand in one slot of the whole table, not just under one action: the up arrow is
// refused for Up's first slot because Up's second holds it. In the slot cases the key itself is
// free, as W for {Up, 2}, so the refusal can only come from the slot: directions have slots 0 and
// 1, Pause has slot 0.
TEST(KeyBindings, AKeyInUseElsewhereIsRefusedAndNothingChanges) {
  const AssignCase cases[] = {
      {"down's z for up", {KeyAction::Up, 1}, Qt::Key_Z, AssignResult::InUse, {KeyAction::Down, 0}},
      {"pause's p for left", {KeyAction::Left, 0}, Qt::Key_P, AssignResult::InUse, {KeyAction::Pause, 0}},
      {"right arrow for pause", {KeyAction::Pause, 0}, Qt::Key_Right, AssignResult::InUse, {KeyAction::Right, 1}},
      {"up's second key for its first", {KeyAction::Up, 0}, Qt::Key_Up, AssignResult::InUse, {KeyAction::Up, 1}},
      {"escape", {KeyAction::Up, 0}, Qt::Key_Escape, AssignResult::NotBindable, {}},
      {"shift alone", {KeyAction::Down, 1}, Qt::Key_Shift, AssignResult::NotBindable, {}},
      {"tab", {KeyAction::Left, 0}, Qt::Key_Tab, AssignResult::NotBindable, {}},
      {"full screen key", {KeyAction::Pause, 0}, Qt::Key_F11, AssignResult::NotBindable, {}},
      {"unknown", {KeyAction::Right, 0}, Qt::Key_unknown, AssignResult::NotBindable, {}},
      {"no key", {KeyAction::Right, 0}, 0, AssignResult::NotBindable, {}},
      {"a third key for up", {KeyAction::Up, 2}, Qt::Key_W, AssignResult::NoSuchSlot, {}},
      {"a second key for pause", {KeyAction::Pause, 1}, Qt::Key_Space, AssignResult::NoSuchSlot, {}},
      {"a slot before the first", {KeyAction::Down, -1}, Qt::Key_S, AssignResult::NoSuchSlot, {}},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from new defaults, so the holders named in the table are right whatever the
    // case before it did.
    KeyBindings b = KeyBindings::Defaults();
    const AssignResult r = b.Assign(c.slot, c.key);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_FALSE(r.Ok());
    // The other outcomes have no holder to name, so the field is compared for InUse alone.
    if (c.outcome == AssignResult::InUse) {
      EXPECT_EQ(r.holder, c.holder);
    }
    // A refusal has to leave every slot as it was, not just the one asked for.
    EXPECT_EQ(b, KeyBindings::Defaults()) << Describe(b);
    // Each kind of refusal needs words for the player. The same key name serves all cases, since
    // only the presence of a text is checked.
    EXPECT_FALSE(RefusalText(r, "Z").isEmpty());
  }
}

// The steps build on each other: A can go to Left only because W has taken its slot under Up
// first. On untouched defaults the same call would be refused as in use by {Up, 0}.
TEST(KeyBindings, AFreeKeyReplacesTheOldOneWhichIsThenFree) {
  KeyBindings b = KeyBindings::Defaults();
  ASSERT_TRUE(b.Assign({KeyAction::Up, 0}, Qt::Key_W).Ok());
  EXPECT_EQ(b.ActionFor(Qt::Key_W, Qt::NoModifier), KeyAction::Up);
  EXPECT_EQ(b.ActionFor(Qt::Key_A, Qt::NoModifier), std::nullopt) << "a no longer steers";
  EXPECT_EQ(b.ActionFor(Qt::Key_Up, Qt::NoModifier), KeyAction::Up) << "the second key stays";
  // The freed key may go elsewhere now, and a slot may be given the key it has.
  ASSERT_TRUE(b.Assign({KeyAction::Left, 0}, Qt::Key_A).Ok());
  EXPECT_EQ(b.ActionFor(Qt::Key_A, Qt::NoModifier), KeyAction::Left);
  EXPECT_EQ(b.ActionFor(Qt::Key_Comma, Qt::NoModifier), std::nullopt);
  // The slot asked for is the one that already holds A, so this is no clash and succeeds without a
  // change.
  EXPECT_TRUE(b.Assign({KeyAction::Left, 0}, Qt::Key_A).Ok());
  // By now Up reads "W, Up" and Left reads "A, Left".
  EXPECT_NE(b, KeyBindings::Defaults());
  // Restore Defaults is the defaults, whatever came before.
  b = KeyBindings::Defaults();
  EXPECT_EQ(b.ActionFor(Qt::Key_A, Qt::NoModifier), KeyAction::Up);
  EXPECT_EQ(b.ActionFor(Qt::Key_W, Qt::NoModifier), std::nullopt);
}

// Text and FromTexts must be each other's inverse, for the defaults and for a set with a letter,
// Space, a function key and a punctuation key assigned.
TEST(KeyBindings, TextsReadBackAsWritten) {
  KeyBindings rebound = KeyBindings::Defaults();
  ASSERT_TRUE(rebound.Assign({KeyAction::Up, 0}, Qt::Key_W).Ok());
  ASSERT_TRUE(rebound.Assign({KeyAction::Left, 1}, Qt::Key_Space).Ok());
  ASSERT_TRUE(rebound.Assign({KeyAction::Pause, 0}, Qt::Key_F5).Ok());
  ASSERT_TRUE(rebound.Assign({KeyAction::Right, 0}, Qt::Key_Slash).Ok());
  // The comma key is written as a word because the comma sign separates the names; written as a
  // sign, it would be lost on reading.
  EXPECT_EQ(KeyBindings::Defaults().Text(KeyAction::Left), "Comma, Left");
  EXPECT_EQ(rebound.Text(KeyAction::Pause), "F5");
  for (const KeyBindings& b : {KeyBindings::Defaults(), rebound}) {
    SCOPED_TRACE(Describe(b));
    Texts texts;
    for (int i = 0; i < kKeyActionCount; ++i) texts[i] = b.Text(static_cast<KeyAction>(i));
    EXPECT_EQ(KeyBindings::FromTexts(texts), b);
  }
}

// The texts as found in a damaged options file, and what must come of them. Only three actions are
// spelt out; the loop at the end of the test covers the slots of the others.
struct SpoiltCase {
  const char* name;
  Texts texts;
  const char* upText;  // what Up reads as
  const char* leftText;
  const char* pauseText;
  std::vector<std::string> ignored;  // what FromTexts says it left out
};

// An action with at least one usable written name gets only its written keys: "W, Nothing" gives
// Up just W, with no default filling the second slot. With no usable name it gets its defaults,
// less those written elsewhere: Up as "W, Comma" leaves Left with "Left". A default lost that way
// is reported only if the action ends with no key. Between two written claims the earlier action
// wins, and the loss is reported.
TEST(KeyBindings, SpoiltTextsKeepWhatCanBeKeptAndSayWhatIsLeftOut) {
  const SpoiltCase cases[] = {
      {"nothing kept", Kept({}), "A, Up", "Comma, Left", "P", {}},
      {"only up kept", Kept({QString("W")}), "W", "Comma, Left", "P", {}},
      {"spaces around names", Kept({QString(" W ,  Up ")}), "W, Up", "Comma, Left", "P", {}},
      {"an unknown name beside a good one", Kept({QString("W, Nothing"), QString("S"), QString("Q")}), "W", "Q", "P",
       {"Controls/Up: \"Nothing\" is no key the game can use; left out"}},
      {"three keys for up", Kept({QString("W, E, R")}), "W, E", "Comma, Left", "P",
       {"Controls/Up: \"R\" is one key more than Up takes (2); left out"}},
      {"two keys for pause", Kept({kNone, kNone, kNone, kNone, QString("F2, Space")}), "A, Up", "Comma, Left", "F2",
       {"Controls/Pause: \"Space\" is one key more than Pause takes (1); left out"}},
      {"escape alone", Kept({QString("Escape")}), "A, Up", "Comma, Left", "P",
       {"Controls/Up: \"Escape\" is no key the game can use; left out"}},
      {"empty", Kept({QString(""), kNone, QString(" , ")}), "A, Up", "Comma, Left", "P", {}},
      {"a number", Kept({QString("65")}), "A, Up", "Comma, Left", "P",
       {"Controls/Up: \"65\" is no key the game can use; left out"}},
      {"a name in another script", Kept({QString::fromUtf8("\xd0\x90")}), "A, Up", "Comma, Left", "P",
       {"Controls/Up: \"\xd0\x90\" is no key the game can use; left out"}},
      {"a control character, escaped", Kept({QString("W\x1b[2J")}), "A, Up", "Comma, Left", "P",
       {"Controls/Up: \"W\\x1B[2J\" is no key the game can use; left out"}},
      // One key under two actions: the first keeps it, the second its other key.
      {"z for up and down", Kept({QString("Z"), QString("Z, S"), QString("J")}), "Z", "J", "P",
       {"Controls/Down: \"Z\" is already the key of Up, which keeps it; left out"}},
      {"w twice for up", Kept({QString("W, W"), kNone, QString("J")}), "W", "J", "P",
       {"Controls/Up: \"W\" is written twice; the second is left out"}},
      {"left takes pause's key, its only one", Kept({kNone, kNone, QString("P"), kNone, QString("P")}), "A, Up", "P",
       "", {"Controls/Pause: \"P\" is already the key of Left, which keeps it; left out",
            "Controls/Pause: no key is left for it; choose one in Options > Controls..."}},
      // A written key outranks a default: up written as P leaves pause without its default.
      {"up takes the default p", Kept({QString("P")}), "P", "Comma, Left", "",
       {"Controls/Pause: no key is left for it; choose one in Options > Controls..."}},
      {"up takes one of left's defaults", Kept({QString("W, Comma")}), "W, Comma", "Left", "P", {}},
      // A file full of rubbish says a few lines, not one a name, and cuts a long name short.
      {"a long list of rubbish", Kept({QString("W") + QString(", Q%1").repeated(1000).arg(7)}), "W", "Comma, Left", "P",
       {"Controls/Up: \"Q7\" is no key the game can use; left out",
        "Controls/Up: \"Q7\" is no key the game can use; left out",
        "Controls/Up: \"Q7\" is no key the game can use; left out",
        "Controls/Up: \"Q7\" is no key the game can use; left out", "Controls/Up: 996 more names left out"}},
      {"a long name", Kept({QString("X").repeated(100)}), "A, Up", "Comma, Left", "P",
       {"Controls/Up: \"" + std::string(40, 'X') + "...\" is no key the game can use; left out"}},
  };
  for (const SpoiltCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> ignored;
    const KeyBindings b = KeyBindings::FromTexts(c.texts, &ignored);
    EXPECT_EQ(b.Text(KeyAction::Up), c.upText);
    EXPECT_EQ(b.Text(KeyAction::Left), c.leftText);
    EXPECT_EQ(b.Text(KeyAction::Pause), c.pauseText);
    // The whole list is compared, so order and number count, and an empty list demands silence.
    // For the 1000 bad names that means four lines and a fifth for the other 996.
    EXPECT_EQ(ignored, c.ignored);
    for (int i = 0; i < kKeyActionCount; ++i)
      for (int k = 0; k < KeyBindings::SlotCount(static_cast<KeyAction>(i)); ++k) {
        // An empty slot gives 0, as Pause does once Up has taken P; there is then no holder to
        // look up.
        const int key = b.Key({static_cast<KeyAction>(i), k});
        if (key != 0) {
          // Holder names one slot for a key. If two slots had the same key, at least one of them
          // would get the other's name back and fail here.
          EXPECT_EQ(b.Holder(key), (KeySlot{static_cast<KeyAction>(i), k})) << "a key bound twice";
        }
      }
  }
}

TEST(ChoiceStore, KeysKeptInTheOptionsFileBesideTheSoundChoices) {
  ChoiceStore store;
  // Without an options file the keys must load as the defaults, so one left from before has to go
  // first.
  QFile::remove(OptionsFileName());
  EXPECT_EQ(store.LoadKeys(), KeyBindings::Defaults());
  // Saved before the keys, so that the later check can show that SaveKeys leaves this part of the
  // file alone.
  store.Save(SoundChoices{false, true});
  KeyBindings b = KeyBindings::Defaults();
  ASSERT_TRUE(b.Assign({KeyAction::Down, 1}, Qt::Key_S).Ok());
  ASSERT_TRUE(b.Assign({KeyAction::Pause, 0}, Qt::Key_Space).Ok());
  store.SaveKeys(b);
  // A new store object is used, so the bindings cannot come from anything the first one remembers
  // in itself.
  EXPECT_EQ(ChoiceStore().LoadKeys(), b) << "a second run reads them";
  EXPECT_EQ(ChoiceStore().Load(), (SoundChoices{false, true})) << "the sound choices are untouched";
  {
    QSettings file(OptionsFileName(), QSettings::IniFormat);
    // The two names must come back as one string. Had they been kept as an unquoted list, toString
    // would give an empty text for a list of two.
    EXPECT_EQ(file.value("Controls/Down").toString(), "Z, S");
    EXPECT_EQ(file.value("Controls/Pause").toString(), "Space");
  }
  {
    // By hand, without the quotes QSettings writes: the value reads as a list of names.
    QFile f(OptionsFileName());
    // Truncating drops the sound choices and the Down key saved above, so only the two lines
    // written next count. The file closes at the end of the block, before the store reads it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Controls]\nRight=L, Right\nPause=F2\n");
  }
  // Built from the defaults because the actions missing from the file must fall back to them: L
  // replaces only the full stop, so Right becomes "L, Right", and Down is "Z, Down" again.
  KeyBindings byHand = KeyBindings::Defaults();
  ASSERT_TRUE(byHand.Assign({KeyAction::Right, 0}, Qt::Key_L).Ok());
  ASSERT_TRUE(byHand.Assign({KeyAction::Pause, 0}, Qt::Key_F2).Ok());
  EXPECT_EQ(ChoiceStore().LoadKeys(), byHand);
  QFile::remove(OptionsFileName());
}

// One options file with the bindings of all actions in a single line, so that a change to an
// action the case does not mention shows too.
struct HandEditedCase {
  const char* name;
  const char* file;               // the options file as a player left it
  const char* texts;              // Up | Down | Left | Right | Pause as read
  std::vector<std::string> said;  // the lines said, without the file's name
};

// Options files edited by hand: what can be kept is kept, and each thing left out is said once.
TEST(ChoiceStore, AHandEditedControlsSectionKeepsItsGoodKeys) {
  // A written key that clashes with another written key is reported, but one that takes a default
  // is not: Right=A quietly leaves Up with its arrow alone. The unknown action Jump is passed over
  // without a word, and its Space is bound to nothing.
  const HandEditedCase cases[] = {
      {"one clash among good keys", "[Controls]\nUp=W, Up\nDown=S, Down\nLeft=W, Left\nRight=D, Right\nPause=Space\n",
       "W, Up | S, Down | Left | D, Right | Space",
       {"Controls/Left: \"W\" is already the key of Up, which keeps it; left out"}},
      {"a clash with a default not written", "[Controls]\nRight=A\n", "Up | Z, Down | Comma, Left | A | P", {}},
      {"the clashing key the only one", "[Controls]\nUp=W\nDown=W\n", "W | Z, Down | Comma, Left | Period, Right | P",
       {"Controls/Down: \"W\" is already the key of Up, which keeps it; left out"}},
      {"quoted, as the game writes", "[Controls]\nUp=\"W, Up\"\nLeft=\"J, W\"\n",
       "W, Up | Z, Down | J | Period, Right | P",
       {"Controls/Left: \"W\" is already the key of Up, which keeps it; left out"}},
      {"a name no key has, beside a good one", "[Controls]\nRight=L, Rihgt\n", "A, Up | Z, Down | Comma, Left | L | P",
       {"Controls/Right: \"Rihgt\" is no key the game can use; left out"}},
      {"an unknown action", "[Controls]\nJump=Space\n", "A, Up | Z, Down | Comma, Left | Period, Right | P", {}},
  };
  // Each test runs in a process of its own, in a fresh home: the options folder is not there yet.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(OptionsFileName()).absolutePath()));
  for (const HandEditedCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block closes the file, which puts its bytes in place before LoadKeys opens it.
      QFile f(OptionsFileName());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.file);
    }
    std::vector<std::string> said;
    const KeyBindings b = ChoiceStore().LoadKeys(&said);
    QStringList texts;
    for (int i = 0; i < kKeyActionCount; ++i) texts << b.Text(static_cast<KeyAction>(i));
    EXPECT_EQ(texts.join(" | ").toStdString(), c.texts);
    std::vector<std::string> expected;
    // The store puts the file's name before each line that FromTexts words, so the expected lines
    // get the same start here.
    for (const std::string& line : c.said) expected.push_back(OptionsFileName().toStdString() + ": " + line);
    EXPECT_EQ(said, expected);
  }
  // Without a list to say it into, the store says it on the standard error stream.
  {
    QFile f(OptionsFileName());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The control character makes Down's name something other than W, so it is reported as unknown
    // and not as a clash with Up.
    f.write("[Controls]\nUp=W\nDown=W\x01\n");
  }
  // The capture has to start before the load, whose returned bindings do not matter here.
  testing::internal::CaptureStderr();
  ChoiceStore().LoadKeys();
  // An exact match: one line only, with the program's name in front, a full stop at the end and
  // the control character escaped.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Munchy: " + OptionsFileName().toStdString() +
                ": Controls/Down: \"W\\x01\" is no key the game can use; left out.\n");
  QFile::remove(OptionsFileName());
}

}  // namespace
