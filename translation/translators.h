#pragma once
// Translators, the translations a program's windows are shown in, installed on the application
// once at start-up: the programs' own (translations/munchy_XX.qm) and Qt's (qtbase_XX.qm, for
// the standard buttons and boxes). The game's and the editor's entries hold one for as long as
// their application runs, installed before the first window is made. LanguageInForce says which
// language that is, for what is drawn in a language of its own (the game's pictures).

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

namespace munchy::translation {

class Translators {
 public:
  // program: the name its lines on the standard error stream start with, the program's name as
  // typed on the command line ("Munchy", "MunED").
  explicit Translators(QString program);
  // Takes back what it installed.
  ~Translators();
  Translators(const Translators&) = delete;
  Translators& operator=(const Translators&) = delete;

  // Installs the language LanguageToLoad names for chosen (a kept LanguageChoice) and the
  // desktop's languages (QLocale::system().uiLanguages()): its munchy_XX.qm from folder, and for
  // a shipped language Qt's qtbase_XX.qm from QLibraryInfo's translations folder where there is
  // one. English, the language the windows are written in, installs nothing at all. A language
  // written right to left lays the application out right to left (its QT_LAYOUT_DIRECTION) and
  // draws it in a RightToLeftStyle, which stays when the Translators goes.
  // Returns the code installed, "" for English; a translation that is wanted but cannot be read
  // is said on standard error ("PROGRAM: no translation into ...") and leaves the windows in
  // English.
  QString Install(const QString& chosen, const QString& folder);
  // The same from the programs' TranslationsFolder().
  QString Install(const QString& chosen);

 private:
  void Put(std::unique_ptr<QTranslator> translator);

  QString program_;
  std::vector<std::unique_ptr<QTranslator>> installed_;
  QString code_;
};

// The code of the language a Translators put in place in this application ("de", "pt_BR"), as
// its Install returned it; "" for English, before any Install and once that Translators is gone.
QString LanguageInForce();

}  // namespace munchy::translation
