#pragma once
// LanguageChoice, the language a person chose for a program's windows, kept under "Language"
// in that program's QSettings file (QtCore only). Each program's entry reads it before its
// window exists; the language menu (LanguageMenu) shows and writes it. The game keeps it in
// ~/.config/Munchy/Gulpo.conf, the editor beside it in ~/.config/Munchy/MunED.conf.

#include <QString>

namespace munchy::translation {

class LanguageChoice {
 public:
  // The choice in the QSettings file at settingsFile (its INI form, as QSettings writes it on
  // Linux).
  explicit LanguageChoice(QString settingsFile);

  // The code chosen ("de", "pt_BR"...), or "" for the desktop's language ("System"), which is
  // also what a file with no choice holds. The text is as the file holds it: a hand-edited file
  // may hold anything, and Translators serves the desktop's language for a code it does not ship.
  QString Chosen() const;
  // Keeps code ("" for the desktop's language) at once.
  void Choose(const QString& code);

 private:
  QString file_;
};

}  // namespace munchy::translation
