#pragma once
// The translations a build ships and where they lie: the languages the build lists
// (translations/CMakeLists.txt), the run tree's or the installed translations/ folder, and each
// language's name as its own translation writes it. Used by Translators and LanguageMenu.

#include <QString>
#include <QStringList>

namespace munchy::translation {

// The languages shipped, as the build lists them: "de", "fr", ... "ar". The pseudo-language is
// not among them.
QStringList ShippedLanguages();

// The folder of the programs' translations, with a trailing "/": translations/ beside the
// program in the run tree, or in ../share/munchy/ of an installed program. "" when neither
// holds one.
QString TranslationsFolder();

// The file of code's translation in folder: "munchy_de.qm".
QString TranslationFile(const QString& folder, const QString& code);

// Code's name in its own language ("Deutsch", "日本語"), as the translation in folder writes it;
// QLocale's name of the language when that file has none; "" when there is no such file.
QString LanguageName(const QString& folder, const QString& code);

}  // namespace munchy::translation
