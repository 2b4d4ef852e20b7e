#pragma once
// The editor's words for what its Qt-free libraries say in English: the level checker's
// problems, the pictures' colour themes and the kinds of file that are not regular files, each
// put through the translation of the editor's windows (in English exactly the libraries' own
// words). Used by the editor's window, its rules and MunED --check.

#include <QString>
#include <string>
#include <vector>

#include "level/checker.h"

namespace munchy::editor {

// The problem's reason: in English its own reason, word for word.
QString ProblemReason(const level::LevelProblem& problem);
// "column 3, row 5: reason", "row 5: reason" or the reason alone, with " (warning)" after a
// warning's: level::DescribeProblems's line, with no line break.
QString ProblemLine(const level::LevelProblem& problem);
// "LINE (warning)": a warning's line, in MunED --check too.
QString AsWarning(const QString& line);
// Every problem's line, each ending with "\n": level::DescribeProblems in the windows' language.
QString ProblemLines(const std::vector<level::LevelProblem>& problems);

// "1 error", "2 errors"; "1 warning", "2 warnings". English has a message for each form, and
// each has every plural form of a language that has more.
QString ErrorsCounted(int n);
QString WarningsCounted(int n);

// The name of colour theme `theme` (levelart::LevelThemeName).
QString ThemeName(int theme);

// What platform::NotRegularFileKind says lies at a path: "a symbolic link", "a named pipe", ...
// Any other words (a system's reason) are returned as they are.
QString FileKindWords(const std::string& kind);

}  // namespace munchy::editor
