#include "translation/shipped_languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "platform/paths.h"

namespace munchy::translation {

namespace {

// Each translation names its language under this context and text.
constexpr const char* kNameContext = "Translation";
//: The name of this translation's language, written in that language as a person who speaks it
//: would pick it from a list: "Deutsch", "Français", "日本語" (not the word "English").
constexpr const char* kNameText = QT_TRANSLATE_NOOP("Translation", "LANGUAGE_NAME");

}  // namespace

QStringList ShippedLanguages() { return QString(MUNCHY_LANGUAGES).split(',', Qt::SkipEmptyParts); }

QString TranslationsFolder() {
  std::string error;
  const std::string programDir = platform::ProgramDirOf(QCoreApplication::applicationFilePath().toStdString());
  const std::string dataDir = platform::FindDataDir(programDir, "translations", error);
  return dataDir.empty() ? QString() : QString::fromStdString(dataDir) + "translations/";
}

QString TranslationFile(const QString& folder, const QString& code) { return folder + "munchy_" + code + ".qm"; }

QString LanguageName(const QString& folder, const QString& code) {
  const QString file = TranslationFile(folder, code);
  QTranslator translator;
  if (!QFileInfo(file).isFile() || !translator.load(file)) return {};
  const QString name = translator.translate(kNameContext, kNameText);
  return name.isEmpty() ? QLocale(code).nativeLanguageName() : name;
}

}  // namespace munchy::translation
