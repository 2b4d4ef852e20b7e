#pragma once
// LanguageMenu, the menu a person chooses the windows' language in: Options > Language in the
// game, View > Language in the editor. It lists "System" (the desktop's language) and every
// shipped language by its own name, checks the kept choice and keeps a new one, which the
// program's entry puts in place at its next start.

#include <QMenu>
#include <QString>

#include "translation/language_choice.h"

namespace munchy::translation {

class LanguageMenu : public QMenu {
  Q_OBJECT

 public:
  // The languages whose translation lies in folder (TranslationsFolder() in the programs), in
  // the order the build lists them; each item's object name is "Language_" and its code, the
  // desktop's item's "LanguageSystem".
  LanguageMenu(LanguageChoice choice, const QString& folder, QWidget* parent);
  LanguageMenu(LanguageChoice choice, QWidget* parent);

 private:
  LanguageChoice choice_;
};

}  // namespace munchy::translation
