#pragma once
// The editor's words for what its Qt-free libraries say in English: the level checker's
// problems and the kinds of file that are not regular files (from translation/problem_words),
// the counts of errors and warnings and the pictures' colour themes, each put through the
// translation of the editor's windows (in English exactly the libraries' own words). Used by
// the editor's window, its rules and MunED --check.

#include <QString>
#include <string>
#include <vector>

#include "translation/problem_words.h"

namespace munchy::editor {

// The checker's problems and the kinds of file, shared with the game (translation/problem_words).
using translation::AsWarning;
using translation::FileKindWords;
using translation::ProblemLine;
using translation::ProblemLines;
using translation::ProblemReason;

// "1 error", "2 errors"; "1 warning", "2 warnings". English has a message for each form, and
// each has every plural form of a language that has more.
QString ErrorsCounted(int n);
QString WarningsCounted(int n);

// The name of colour theme `theme` (levelart::LevelThemeName).
QString ThemeName(int theme);

}  // namespace munchy::editor
