#include "translation/translators.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <utility>

#include "level/printable.h"
#include "translation/language_match.h"
#include "translation/right_to_left_style.h"
#include "translation/shipped_languages.h"

namespace munchy::translation {

namespace {

//: "RTL" for a language written right to left (Arabic, Hebrew), "LTR" for every other: Qt lays
//: the windows out from it, as it does from its own translations.
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Qt's own translation of code: qtbase_pt_BR.qm, else the one of its language, qtbase_pt.qm.
QString QtTranslationFile(const QString& code) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/";
  for (QString name = code;; name.truncate(name.lastIndexOf('_'))) {
    const QString file = folder + "qtbase_" + name + ".qm";
    if (QFileInfo(file).isFile()) return file;
    if (!name.contains('_')) return {};
  }
}

// The translation in file, or none when file is not a regular file QTranslator reads (it would
// look for other files of nearby names in its place).
std::unique_ptr<QTranslator> Loaded(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (file.isEmpty() || !QFileInfo(file).isFile() || !translator->load(file)) return nullptr;
  return translator;
}

// The code the living Translators installed; one application has one.
QString g_inForce;

void Say(const QString& program, const QString& text) {
  const QString line = program + ": " + text;
  std::fprintf(stderr, "%s\n", level::EscapeControls(line.toStdString()).c_str());
}

}  // namespace

Translators::Translators(QString program) : program_(std::move(program)) {}

Translators::~Translators() {
  if (!code_.isEmpty() && g_inForce == code_) g_inForce.clear();
  for (const std::unique_ptr<QTranslator>& translator : installed_)
    QCoreApplication::removeTranslator(translator.get());
}

QString Translators::Install(const QString& chosen) { return Install(chosen, TranslationsFolder()); }

QString Translators::Install(const QString& chosen, const QString& folder) {
  const QString code = LanguageToLoad(chosen, QLocale::system().uiLanguages(), ShippedLanguages());
  if (code.isEmpty()) return {};
  const QString file = TranslationFile(folder, code);
  std::unique_ptr<QTranslator> own = Loaded(folder.isEmpty() ? QString() : file);
  if (!own) {
    Say(program_, QString("no translation into %1 in %2; the windows are shown in English")
                      .arg(code, folder.isEmpty() ? QString("translations/") : file));
    return {};
  }
  // Qt's first, so that the programs' own, looked in first, have the last word.
  if (code != kPseudoLanguage)
    if (std::unique_ptr<QTranslator> qt = Loaded(QtTranslationFile(code))) Put(std::move(qt));
  Put(std::move(own));
  // Qt has read the translation's direction by now.
  if (QGuiApplication::layoutDirection() == Qt::RightToLeft) UseRightToLeftStyle();
  code_ = code;
  g_inForce = code;
  return code;
}

QString LanguageInForce() { return g_inForce; }

void Translators::Put(std::unique_ptr<QTranslator> translator) {
  if (QCoreApplication::installTranslator(translator.get())) installed_.push_back(std::move(translator));
}

}  // namespace munchy::translation
