// The desktop's language, read as the programs read it at start-up (Translators::Install with
// nothing kept, or a kept choice over it): one environment a process, so each case is its own
// CTest entry with LANGUAGE, LC_ALL, LC_MESSAGES and LANG set for it (tests/translation).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdlib>

#include "language_changes.h"
#include "translation/translators.h"

using munchy::translation::Translators;

namespace {

QString CancelText() {
  const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text().remove('&');
}

// What a start-up with nothing kept puts in place, for the expected language ("" for English).
void ExpectDesktopLanguage(const QString& expected, const QString& cancel) {
  LanguageChanges changes;
  Translators translators("Munchy");
  EXPECT_EQ(translators.Install("", TRANSLATIONS_DIR), expected);
  EXPECT_EQ(CancelText(), cancel);
  if (expected.isEmpty()) {
    // No translator at all: not ours, not Qt's.
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }
}

}  // namespace

// LANGUAGE=de: Qt's standard buttons in German, from qtbase_de.qm.
TEST(Desktop, German) { ExpectDesktopLanguage("de", "Abbrechen"); }

// LANG=C and nothing else: English, no translator installed.
TEST(Desktop, CLocale) { ExpectDesktopLanguage("", "Cancel"); }

// LANG=en_US.UTF-8: English, no translator installed.
TEST(Desktop, English) { ExpectDesktopLanguage("", "Cancel"); }

// LANG=ko_KR.UTF-8, a language the programs do not have (though Qt does): English throughout.
TEST(Desktop, NotShipped) { ExpectDesktopLanguage("", "Cancel"); }

// LC_MESSAGES=ar_EG.UTF-8 over LANG=en_US.UTF-8: Arabic, laid out right to left.
TEST(Desktop, Arabic) {
  ExpectDesktopLanguage("ar", QString::fromUtf8("ألغِ"));
  Translators translators("Munchy");
  translators.Install("", TRANSLATIONS_DIR);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

// LANGUAGE=de with French kept: the kept choice.
TEST(Desktop, KeptChoiceOverTheDesktop) {
  Translators translators("Munchy");
  EXPECT_EQ(translators.Install("fr", TRANSLATIONS_DIR), "fr");
  EXPECT_EQ(CancelText(), "Annuler");
}
