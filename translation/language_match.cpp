#include "translation/language_match.h"

#include <QLocale>

namespace munchy::translation {

namespace {

// QLocale reads "de-DE" and "de_DE" alike; the shipped codes are written with "_".
QString Code(QString tag) { return tag.replace('-', '_'); }

// What a tag names once parsed: a tag QLocale cannot read parses as the C locale.
bool SameLanguageAndScript(const QLocale& tag, const QString& code) {
  const QLocale shipped(code);
  return tag.language() != QLocale::C && tag.language() == shipped.language() && tag.script() == shipped.script();
}

}  // namespace

QString MatchLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
  for (const QString& tag : uiLanguages) {
    const QString code = Code(tag.trimmed());
    if (code.isEmpty()) continue;
    if (code == "C" || code == "POSIX") return {};
    if (shipped.contains(code)) return code;
    const QLocale locale(code);
    if (locale.language() == QLocale::English) return {};
    for (const QString& candidate : shipped)
      if (candidate != kPseudoLanguage && SameLanguageAndScript(locale, candidate)) return candidate;
  }
  return {};
}

QString LanguageToLoad(const QString& chosen, const QStringList& uiLanguages, const QStringList& shipped) {
  if (!chosen.isEmpty() && (shipped.contains(chosen) || chosen == kPseudoLanguage)) return chosen;
  return MatchLanguage(uiLanguages, shipped + QStringList{kPseudoLanguage});
}

}  // namespace munchy::translation
