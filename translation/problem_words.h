#pragma once
// The words of what the level checker (level/checker, standard C++) says in English: each
// problem's whole sentence, one a side for a problem that names a side, and the kinds of file
// platform::NotRegularFileKind names, put through the translation of the windows (context
// ProblemWords and FileKind; in English exactly the checker's own words). The editor shows a
// problem with them (editor/document/shown_words), the game the problems of a level set's check
// (game/window/shown_words, from ProblemSentences).

#include <QString>
#include <string>
#include <vector>

#include "level/checker.h"

namespace munchy::translation {

// The problem's reason: in English its own reason, word for word.
QString ProblemReason(const level::LevelProblem& problem);
// "column 3, row 5: reason", "row 5: reason" or the reason alone, with " (warning)" after a
// warning's: level::DescribeProblems's line, with no line break.
QString ProblemLine(const level::LevelProblem& problem);
// "LINE (warning)": a warning's line, in MunED --check too.
QString AsWarning(const QString& line);
// Every problem's line, each ending with "\n": level::DescribeProblems in the windows' language.
QString ProblemLines(const std::vector<level::LevelProblem>& problems);

// What platform::NotRegularFileKind says lies at a path: "a symbolic link", "a named pipe", ...
// Any other words (a system's reason) are returned as they are.
QString FileKindWords(const std::string& kind);

// Every sentence of context ProblemWords as the checker writes it ("%1" where it puts a code or a
// reason, "%n" a count), for words that reach the windows as text only.
const std::vector<const char*>& ProblemSentences();

}  // namespace munchy::translation
