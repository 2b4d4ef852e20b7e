/*
 * Reads and writes one value of an INI file, opening QSettings for each call, so the object holds
 * only the file's path.
 */
#include "translation/language_choice.h"

#include <QSettings>
#include <utility>

namespace munchy::translation {

namespace {
constexpr const char* kLanguageKey = "Language";
}  // namespace

LanguageChoice::LanguageChoice(QString settingsFile) : file_(std::move(settingsFile)) {}

QString LanguageChoice::Chosen() const {
  const QSettings settings(file_, QSettings::IniFormat);
  return settings.value(kLanguageKey, QString()).toString();
}

void LanguageChoice::Choose(const QString& code) {
  QSettings settings(file_, QSettings::IniFormat);
  // Removing the key brings Chosen back to its default, the empty string.
  if (code.isEmpty())
    settings.remove(kLanguageKey);
  else
    settings.setValue(kLanguageKey, code);
  settings.sync();
}

}  // namespace munchy::translation
