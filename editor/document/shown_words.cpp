/*
 * Turns counts and theme numbers into translated text; a message with no translation comes out as
 * its English source.
 */
#include "editor/document/shown_words.h"

#include <QCoreApplication>

#include "levelart/level_picture.h"

namespace munchy::editor {

namespace {

// The counts, beside the checker's words.
struct ProblemWords {
  Q_DECLARE_TR_FUNCTIONS(ProblemWords)
};

}  // namespace

QString ErrorsCounted(int n) {
  return n == 1 ? ProblemWords::tr("%n error", nullptr, n) : ProblemWords::tr("%n errors", nullptr, n);
}

QString WarningsCounted(int n) {
  return n == 1 ? ProblemWords::tr("%n warning", nullptr, n) : ProblemWords::tr("%n warnings", nullptr, n);
}

QString ThemeName(int theme) {
  // The English name is itself the lookup key, so changing it in levelart loses its translation.
  return QCoreApplication::translate("LevelTheme", levelart::LevelThemeName(theme).toLatin1().constData());
}

}  // namespace munchy::editor
