// Level > Generate Maze...'s dialog: what its fields hold is the choice the commands get, a field
// cannot hold a value the generator would refuse, and the seed takes any 32-bit number.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QValidator>

#include "editor/window/generate_maze_dialog.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
namespace maze = munchy::maze;

namespace {

QPushButton* Ok(GenerateMazeDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(GenerateMazeDialog, FieldsGiveTheChoiceWithinTheGeneratorsRanges) {
  struct Case {
    const char* name;
    const char* seed;
    int loops, straightness;
    bool symmetric;
    MazeChoice expected;
  };
  const Case cases[] = {
      {"as typed", "12345", 9, 75, true, {12345, {9, 75, true}, {}}},
      {"the ends of each range", "0", 0, 0, false, {0, {0, 0, false}, {}}},
      {"past the ends: held at them", "4294967295", 1000, 250, false, {4294967295u, {maze::kMaxLoops, 100, false}, {}}},
      {"below the ends: held at them", "7", -1, -1, true, {7, {0, 0, true}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GenerateMazeDialog dialog(nullptr);
    dialog.findChild<QLineEdit*>("MazeSeed")->setText(c.seed);
    dialog.findChild<QSpinBox*>("MazeLoops")->setValue(c.loops);
    dialog.findChild<QSpinBox*>("MazeStraightness")->setValue(c.straightness);
    dialog.findChild<QCheckBox*>("MazeSymmetric")->setChecked(c.symmetric);
    dialog.findChild<QCheckBox*>("MazePicture")->setChecked(false);
    const MazeChoice got = dialog.Choice();
    EXPECT_EQ(got.seed, c.expected.seed);
    EXPECT_EQ(got.options.loops, c.expected.options.loops);
    EXPECT_EQ(got.options.straightness, c.expected.options.straightness);
    EXPECT_EQ(got.options.symmetric, c.expected.options.symmetric);
    EXPECT_EQ(got.pictureTheme, std::nullopt);
    EXPECT_EQ(maze::DescribeBadOptions(got.options), "");
  }
}

// The seed typed into the field, key by key as the designer types it: digits up to ten, and OK
// only for a number from 0 to 4294967295 (a spin box stopped at 2147483647).
TEST(GenerateMazeDialog, TheSeedTakesAny32BitNumberAndRefusesMore) {
  struct Case {
    const char* name;
    const char* typed;
    const char* held;  // what the field holds after the keys
    bool ok;
    std::uint32_t seed;
  };
  const Case cases[] = {
      {"0", "0", "0", true, 0},
      {"2^31, past a spin box's end", "2147483648", "2147483648", true, 2147483648u},
      {"4294967295, the last", "4294967295", "4294967295", true, 4294967295u},
      {"4294967296, one past the last", "4294967296", "4294967296", false, 0},
      {"eleven digits: the eleventh refused", "42949672950", "4294967295", true, 4294967295u},
      {"a sign and letters refused", "-12x3", "123", true, 123},
      {"nothing", "", "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GenerateMazeDialog dialog(nullptr);
    auto* field = dialog.findChild<QLineEdit*>("MazeSeed");
    field->clear();
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(field->text(), c.held);
    EXPECT_EQ(Ok(dialog)->isEnabled(), c.ok);
    EXPECT_EQ(GenerateMazeDialog::SeedFromText(field->text()).has_value(), c.ok);
    EXPECT_EQ(dialog.Choice().seed, c.seed);
  }
  // Digits of other scripts, which QString would read as numbers, never reach the field.
  GenerateMazeDialog dialog(nullptr);
  const QValidator* validator = dialog.findChild<QLineEdit*>("MazeSeed")->validator();
  ASSERT_NE(validator, nullptr);
  const QStringList refused = {QString::fromUtf8("\u0663"), QString::fromUtf8("\uFF17"), "1 2", "12345678901"};
  for (const QString& text : refused) {
    QString typed = text;
    int at = 0;
    EXPECT_EQ(validator->validate(typed, at), QValidator::Invalid) << text.toStdString();
    EXPECT_EQ(GenerateMazeDialog::SeedFromText(text), std::nullopt) << text.toStdString();
  }
  EXPECT_EQ(GenerateMazeDialog::SeedFromText("99999999999"), std::nullopt);
  EXPECT_EQ(GenerateMazeDialog::SeedFromText(" 1"), std::nullopt);
  EXPECT_EQ(GenerateMazeDialog::SeedFromText("+1"), std::nullopt);
}

// Another draws from the whole 32-bit range: among forty draws some lie above 2^31.
TEST(GenerateMazeDialog, AnotherSeedDrawsFromTheWholeRange) {
  GenerateMazeDialog dialog(nullptr);
  auto* field = dialog.findChild<QLineEdit*>("MazeSeed");
  int high = 0;
  for (int i = 0; i < 40; ++i) {
    dialog.findChild<QPushButton*>("AnotherSeed")->click();
    const std::optional<std::uint32_t> seed = GenerateMazeDialog::SeedFromText(field->text());
    ASSERT_TRUE(seed.has_value()) << field->text().toStdString();
    if (*seed > 2147483647u) ++high;
  }
  EXPECT_GT(high, 0);  // all forty below 2^31 by chance: once in 2^40
}

TEST(GenerateMazeDialog, StartsOnTheGeneratorsDefaultsWithAPictureWanted) {
  GenerateMazeDialog dialog(nullptr);
  const maze::MazeOptions defaults;
  EXPECT_EQ(dialog.Choice().options.loops, defaults.loops);
  EXPECT_EQ(dialog.Choice().options.straightness, defaults.straightness);
  EXPECT_EQ(dialog.Choice().options.symmetric, defaults.symmetric);
  EXPECT_TRUE(Ok(dialog)->isEnabled());
  EXPECT_EQ(dialog.Choice().pictureTheme, 0);
  dialog.findChild<QComboBox*>("MazeTheme")->setCurrentIndex(4);
  EXPECT_EQ(dialog.Choice().pictureTheme, 4);
}

}  // namespace
