// The translations put in place for a kept choice: the programs' own and Qt's, the layout
// direction of a language written right to left, the pseudo-language, and a translation that
// cannot be read. The desktop's language is tested in desktop_language_test.cpp, a process for
// each environment.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "language_changes.h"
#include "tests/support/temp_folder.h"
#include "translation/language_choice.h"
#include "translation/language_menu.h"
#include "translation/translators.h"

using munchy::translation::LanguageChoice;
using munchy::translation::LanguageMenu;
using munchy::translation::Translators;

namespace {

// The text of Qt's own Cancel button, its Alt letter's "&" left out: Qt's translation in place.
QString CancelText() {
  const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text().remove('&');
}

// The title of the language menu, one of the programs' own strings: theirs in place.
QString MenuTitle() {
  TempFolder folder;
  return LanguageMenu(LanguageChoice(QString::fromStdString(folder.Path("x.conf"))), TRANSLATIONS_DIR, nullptr).title();
}

}  // namespace

TEST(Translators, AChosenLanguageTranslatesTheProgramsAndQtsOwnStrings) {
  struct Case {
    const char* chosen;
    const char* cancel;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"de", "Abbrechen", "&Sprache (beim nächsten Start)"},
      {"fr", "Annuler", "&Langue (au prochain démarrage)"},
      {"pt_BR", "Cancelar", "&Idioma (na próxima inicialização)"},
      {"zh_CN", "取消", "语言（下次启动时生效）(&L)"},
      {"ru", "Отмена", "&Язык (при следующем запуске)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    {
      Translators translators("Munchy");
      EXPECT_EQ(translators.Install(c.chosen, TRANSLATIONS_DIR), c.chosen);
      EXPECT_EQ(CancelText().toStdString(), c.cancel);
      EXPECT_EQ(MenuTitle().toStdString(), c.title);
      EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    // Taken back with the translators.
    EXPECT_EQ(CancelText(), "Cancel");
    EXPECT_EQ(MenuTitle(), "&Language (at next start)");
  }
}

// Arabic lays the application out right to left from its translation; taking it back lays it
// out left to right again.
TEST(Translators, ArabicLaysTheApplicationOutRightToLeft) {
  {
    Translators translators("Munchy");
    ASSERT_EQ(translators.Install("ar", TRANSLATIONS_DIR), "ar");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QWidget made;
    EXPECT_EQ(made.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(CancelText(), QString::fromUtf8("ألغِ"));
  }
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The pseudo-language comes without Qt's strings (there are none in it): Qt's buttons stay
// English, the programs' own are accented and longer.
TEST(Translators, ThePseudoLanguageLoadsTheProgramsOwnAlone) {
  Translators translators("Munchy");
  ASSERT_EQ(translators.Install("en_XA", TRANSLATIONS_DIR), "en_XA");
  EXPECT_EQ(CancelText(), "Cancel");
  EXPECT_EQ(MenuTitle().toStdString(), "&Láñĝúáĝé (áţ ñéẋţ šţáŕţ)~~~~~~~~~");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// A translation that cannot be read is said once, and leaves everything English: Qt's own
// strings too, so the windows never speak two languages.
TEST(Translators, ATranslationThatCannotBeReadLeavesEnglish) {
  TempFolder folder;
  folder.Write("munchy_fr.qm", "not a translation");
  struct Case {
    const char* code;
    QString folder;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"de", QString::fromStdString(folder.Folder()), "no translation into de in "},  // missing
      {"fr", QString::fromStdString(folder.Folder()), "no translation into fr in "},  // broken
      {"it", QString(), "no translation into it in translations/"},               // no folder found
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const LanguageChanges changes;
    Translators translators("Munchy");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(translators.Install(c.code, c.folder), "");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find(std::string("Munchy: ") + c.said), 0u) << "said as the program given: " << said;
    EXPECT_NE(said.find("the windows are shown in English"), std::string::npos) << said;
    EXPECT_EQ(changes.count, 0) << "a translator came into place";
    EXPECT_EQ(CancelText(), "Cancel");
  }
}

// A folder name is printed with its control characters escaped.
TEST(Translators, AFolderNameIsPrintedEscaped) {
  Translators translators("Munchy");
  ::testing::internal::CaptureStderr();
  translators.Install("de", QString::fromUtf8("/tmp/\x1b[2Jtrap/"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
  EXPECT_NE(said.find("\\x1B[2Jtrap/munchy_de.qm"), std::string::npos) << said;
}
