// Level > Set Properties...'s dialog: its fields, typed key by key, pasted or set whole, never
// make a description file longer than a reader takes (the whole file's UTF-8 bytes against
// level::kSetDescriptionCap), and what they hold reads back.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "editor/window/set_properties_dialog.h"
#include "level/set_folder.h"

using namespace munchy::level;
using namespace munchy::editor::ui;

namespace {

// Four bytes in UTF-8, two UTF-16 units in a QString.
const QString kDragon = QString::fromUtf8("\xF0\x9F\x90\x89");

std::size_t FileBytes(const SetPropertiesDialog& dialog) { return FormatSetDescription(dialog.Description()).size(); }

TEST(SetPropertiesDialog, TheFieldsHoldNoMoreThanTheFileCanHold) {
  // "name=" "\nauthor=" "\ntext=" "\n" take 20 bytes: with "Caves" by "Ann" the text has 4068.
  const std::size_t room = kSetDescriptionCap - 20 - 5 - 3;
  struct Case {
    const char* what;
    std::function<void(QLineEdit& name, QLineEdit& text)> edit;
    std::function<void(const QString& text)> holds;  // what the text field holds after
  };
  const std::vector<Case> cases = {
      {"4,250 bytes set whole: the part that fits",
       [](QLineEdit&, QLineEdit& text) { text.setText(QString(4250, 'x')); },
       [&](const QString& text) { EXPECT_EQ(text, QString(static_cast<qsizetype>(room), 'x')); }},
      {"typed key by key: the keys past the end do nothing",
       [&](QLineEdit&, QLineEdit& text) {
         text.setText(QString(static_cast<qsizetype>(room) - 5, 'x'));
         text.end(false);
         QTest::keyClicks(&text, "abcdefghij");
       },
       [&](const QString& text) { EXPECT_EQ(text, QString(static_cast<qsizetype>(room) - 5, 'x') + "abcde"); }},
      {"pasted before what is there: as much of the paste as fits, the rest kept",
       [](QLineEdit&, QLineEdit& text) {
         text.setText("tail");
         text.home(false);
         text.insert(QString(5000, 'y'));
       },
       [&](const QString& text) { EXPECT_EQ(text, QString(static_cast<qsizetype>(room) - 4, 'y') + "tail"); }},
      {"four-byte characters: whole ones only",
       [](QLineEdit&, QLineEdit& text) {
         text.setText("ab");
         text.end(false);
         text.insert(kDragon.repeated(1100));
       },
       [&](const QString& text) {
         EXPECT_EQ(text, "ab" + kDragon.repeated(static_cast<qsizetype>((room - 2) / 4)));
       }},
      {"the name typed once the text fills the file: nothing more",
       [&](QLineEdit& name, QLineEdit& text) {
         text.setText(QString(static_cast<qsizetype>(room), 'x'));
         name.end(false);
         QTest::keyClicks(&name, "More");
         EXPECT_EQ(name.text(), "Caves");
       },
       [&](const QString& text) { EXPECT_EQ(text.size(), static_cast<qsizetype>(room)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPropertiesDialog dialog({"Caves", "Ann", ""}, nullptr);
    auto* name = dialog.findChild<QLineEdit*>("SetName");
    auto* text = dialog.findChild<QLineEdit*>("SetText");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(text, nullptr);
    c.edit(*name, *text);
    c.holds(text->text());
    EXPECT_LE(FileBytes(dialog), kSetDescriptionCap);
    EXPECT_GT(FileBytes(dialog), kSetDescriptionCap - 4) << "filled to the last whole character";
    // What the dialog gives is a file a reader takes whole.
    SetDescription read;
    ASSERT_TRUE(ParseSetDescription(FormatSetDescription(dialog.Description()), read));
    EXPECT_EQ(read, dialog.Description());
    EXPECT_EQ(read.name, "Caves");
    EXPECT_EQ(read.author, "Ann");
    const auto* roomShown = dialog.findChild<QLabel*>("SetFileRoom");
    ASSERT_NE(roomShown, nullptr);
    EXPECT_TRUE(roomShown->text().contains("of the 4096 bytes"));
  }
}

TEST(SetPropertiesDialog, ShortFieldsAreTakenAsTyped) {
  SetPropertiesDialog dialog({"Caves", "", ""}, nullptr);
  auto* author = dialog.findChild<QLineEdit*>("SetAuthor");
  author->end(false);
  QTest::keyClicks(author, "Zo");
  author->insert(QString::fromUtf8("\xC3\xA9"));  // as an input method gives it
  EXPECT_EQ(dialog.Description(), (SetDescription{"Caves", "Zo\xC3\xA9", ""}));
  const auto* roomShown = dialog.findChild<QLabel*>("SetFileRoom");
  ASSERT_NE(roomShown, nullptr);
  EXPECT_EQ(roomShown->text().toStdString(), "29 of the 4096 bytes set.txt can hold");
}

}  // namespace
