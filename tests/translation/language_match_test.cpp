// Which shipped translation a desktop's languages ask for (MatchLanguage), and the kept choice
// over them (LanguageToLoad).

#include <gtest/gtest.h>

#include <QStringList>

#include "translation/language_match.h"

using munchy::translation::LanguageToLoad;
using munchy::translation::MatchLanguage;

namespace {

const QStringList kShipped = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "uk", "ja", "zh_CN", "ar"};
// What LanguageToLoad matches the desktop's tags against.
const QStringList kWithPseudo = kShipped + QStringList{"en_XA"};

}  // namespace

TEST(MatchLanguage, TheDesktopsTagsInOrder) {
  struct Case {
    QStringList ui;  // as QLocale::uiLanguages gives them
    QString served;
  };
  const std::vector<Case> cases = {
      {{"C"}, ""},
      {{"POSIX"}, ""},
      {{}, ""},
      {{"de-DE", "de-Latn-DE", "de"}, "de"},
      {{"de"}, "de"},
      {{"de-AT", "de-Latn-AT"}, "de"},             // no German of Austria: German
      {{"fr-CA", "fr-Latn-CA", "fr"}, "fr"},
      {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
      {{"pt-PT", "pt-Latn-PT", "pt"}, "pt_BR"},     // Portuguese rather than English
      {{"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
      {{"zh-Hans-SG"}, "zh_CN"},                     // Simplified, elsewhere
      {{"zh-TW", "zh-Hant-TW"}, ""},                 // Traditional is not served by Simplified
      {{"zh-TW", "zh-Hant-TW", "ja"}, "ja"},         // ... so the next language is
      {{"ar-EG", "ar-Arab-EG", "ar"}, "ar"},
      {{"ar-MA"}, "ar"},
      {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
      {{"uk-UA"}, "uk"},
      {{"en-US", "en-Latn-US", "en"}, ""},
      {{"en-GB", "de"}, ""},                         // English first: English, not German
      {{"ko-KR", "ko-Kore-KR", "ko"}, ""},           // not shipped: English
      {{"ko-KR", "fr"}, "fr"},                       // not shipped: the next one
      {{"sv-SE", "sv"}, ""},
      {{"xx-YY", "nonsense"}, ""},                   // unreadable tags ask for nothing
      {{"", "nl-BE"}, "nl"},
      {{"en-XA", "en-Latn-US", "en"}, "en_XA"},      // LANGUAGE=en_XA
      {{"de", "C"}, "de"},
      {{"C", "de"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ui.join(",").toStdString());
    EXPECT_EQ(MatchLanguage(c.ui, kWithPseudo).toStdString(), c.served.toStdString());
  }
}

// The pseudo-language is English to QLocale; it must never stand in for English itself.
TEST(MatchLanguage, EnglishIsNeverServedByThePseudoLanguage) {
  for (const QStringList& ui : {QStringList{"en"}, QStringList{"en-US"}, QStringList{"en-Latn-XA"}}) {
    SCOPED_TRACE(ui.join(",").toStdString());
    EXPECT_EQ(MatchLanguage(ui, kWithPseudo), "");
  }
}

TEST(LanguageToLoad, TheKeptChoiceOverTheDesktop) {
  struct Case {
    QString chosen;
    QStringList ui;
    QString loaded;
  };
  const std::vector<Case> cases = {
      {"", {"de-DE"}, "de"},              // System: the desktop's
      {"fr", {"de-DE"}, "fr"},            // a choice overrides it
      {"fr", {"C"}, "fr"},
      {"pt_BR", {"en-US"}, "pt_BR"},
      {"en_XA", {"de-DE"}, "en_XA"},      // the pseudo-language, kept by hand
      {"ko", {"de-DE"}, "de"},            // a code not shipped: the desktop's
      {"de-DE", {"fr-FR"}, "fr"},         // only the codes as the build writes them
      {"../../etc/passwd", {"C"}, ""},    // whatever a hand-edited file holds
      {"System", {"ja-JP"}, "ja"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString() + " over " + c.ui.join(",").toStdString());
    EXPECT_EQ(LanguageToLoad(c.chosen, c.ui, kShipped).toStdString(), c.loaded.toStdString());
  }
}
