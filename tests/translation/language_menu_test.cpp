// The language menu: "System" and every shipped language by its own name, read from the built
// translations; the kept choice checked; a choice kept at once and shown by the next menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <vector>

#include "tests/support/menu_letters.h"
#include "tests/support/temp_folder.h"
#include "translation/language_choice.h"
#include "translation/language_menu.h"

using munchy::translation::LanguageChoice;
using munchy::translation::LanguageMenu;

namespace {

class LanguageMenuTest : public ::testing::Test {
 protected:
  QString SettingsFile() const { return QString::fromStdString(folder.Path("Program.conf")); }
  // The menu's items but separators.
  static std::vector<QAction*> Items(const QMenu& menu) {
    std::vector<QAction*> items;
    for (QAction* a : menu.actions())
      if (!a->isSeparator()) items.push_back(a);
    return items;
  }
  static QString Checked(const QMenu& menu) {
    QString checked;
    for (QAction* a : Items(menu))
      if (a->isChecked()) checked += a->objectName();
    return checked;
  }

  TempFolder folder;
};

}  // namespace

TEST_F(LanguageMenuTest, SystemAndEveryShippedLanguageByItsOwnName) {
  const LanguageMenu menu(LanguageChoice(SettingsFile()), TRANSLATIONS_DIR, nullptr);
  EXPECT_EQ(menu.title(), "&Language (at next start)");
  struct Item {
    const char* name;
    const char* caption;
  };
  // Each with an Alt letter of its own: its first letter no item above has taken.
  const std::vector<Item> expected = {
      {"LanguageSystem", "&System"},
      {"Language_de", "&Deutsch"},
      {"Language_fr", "&Français"},
      {"Language_es", "&Español"},
      {"Language_it", "&Italiano"},
      {"Language_pt_BR", "&Português (Brasil)"},
      {"Language_nl", "&Nederlands"},
      {"Language_pl", "P&olski"},
      {"Language_ru", "&Русский"},
      {"Language_uk", "&Українська"},
      {"Language_ja", "&日本語"},
      {"Language_zh_CN", "&简体中文"},
      {"Language_ar", "&العربية"},
  };
  const std::vector<QAction*> items = Items(menu);
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(items[i]->objectName().toStdString(), expected[i].name);
    EXPECT_EQ(items[i]->text().toStdString(), expected[i].caption);
    EXPECT_TRUE(items[i]->isCheckable());
  }
  EXPECT_EQ(munchy::test::MenuLetterFaults(menu.actions(), "Language"), std::vector<std::string>{});
  // Nothing kept: the desktop's language.
  EXPECT_EQ(Checked(menu), "LanguageSystem");
}

TEST_F(LanguageMenuTest, AChoiceIsKeptAtOnceAndCheckedByTheNextMenu) {
  {
    LanguageMenu menu(LanguageChoice(SettingsFile()), TRANSLATIONS_DIR, nullptr);
    menu.findChild<QAction*>("Language_ja")->trigger();
    EXPECT_EQ(Checked(menu), "Language_ja");
  }
  EXPECT_EQ(QSettings(SettingsFile(), QSettings::IniFormat).value("Language").toString(), "ja");
  EXPECT_EQ(LanguageChoice(SettingsFile()).Chosen(), "ja");
  LanguageMenu again(LanguageChoice(SettingsFile()), TRANSLATIONS_DIR, nullptr);
  EXPECT_EQ(Checked(again), "Language_ja");
  // Back to the desktop's: nothing kept.
  again.findChild<QAction*>("LanguageSystem")->trigger();
  EXPECT_FALSE(QSettings(SettingsFile(), QSettings::IniFormat).contains("Language"));
  EXPECT_EQ(Checked(LanguageMenu(LanguageChoice(SettingsFile()), TRANSLATIONS_DIR, nullptr)), "LanguageSystem");
}

// The choice shares the program's file with its other settings, and leaves them be.
TEST_F(LanguageMenuTest, TheOtherSettingsOfTheFileStay) {
  {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue("Options/Music", false);
    settings.setValue("Levels/Set", "mine");
  }
  LanguageMenu menu(LanguageChoice(SettingsFile()), TRANSLATIONS_DIR, nullptr);
  menu.findChild<QAction*>("Language_pt_BR")->trigger();
  menu.findChild<QAction*>("LanguageSystem")->trigger();
  menu.findChild<QAction*>("Language_ar")->trigger();
  const QSettings settings(SettingsFile(), QSettings::IniFormat);
  EXPECT_EQ(settings.value("Language").toString(), "ar");
  EXPECT_EQ(settings.value("Options/Music").toBool(), false);
  EXPECT_EQ(settings.value("Levels/Set").toString(), "mine");
}

// A hand-edited file: a code the build does not ship is read as the desktop's language, as the
// programs read it at start-up.
TEST_F(LanguageMenuTest, AKeptCodeNotShippedShowsAsSystem) {
  for (const char* kept : {"ko", "de_DE", "\x1b[2J", "de, fr"}) {
    SCOPED_TRACE(kept);
    QSettings(SettingsFile(), QSettings::IniFormat).setValue("Language", QString::fromUtf8(kept));
    EXPECT_EQ(Checked(LanguageMenu(LanguageChoice(SettingsFile()), TRANSLATIONS_DIR, nullptr)), "LanguageSystem");
  }
}

// Only languages whose translation lies in the folder are offered.
TEST_F(LanguageMenuTest, NoTranslationsFolderOffersSystemAlone) {
  const LanguageMenu menu(LanguageChoice(SettingsFile()), QString::fromStdString(folder.Folder()), nullptr);
  const std::vector<QAction*> items = Items(menu);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->objectName(), "LanguageSystem");
}
