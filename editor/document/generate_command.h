#pragma once
// "MunED --generate SEED [options] OUT.jpg" (one generated maze written as a level picture and
// its data file) and "MunED --generate-set DIR COUNT [--seed S] [options]" (a whole playable
// set of generated mazes), with no window. Used by the editor's command line and the CLI tests.

#include <QCommandLineParser>
#include <optional>
#include <string_view>

namespace munchy::editor {

// Declares the options of both commands on the editor's command-line parser.
void AddGenerateOptions(QCommandLineParser& parser);

// True when the arguments ask for either command, which needs no display.
bool WantsGenerate(std::string_view argument);

// Arguments that ask for either command and that the parser cannot read (an unknown option, a
// missing value): the parser's complaint on standard error and status 2, as for any other bad
// argument of theirs. Nothing otherwise; the editor's other commands keep Qt's own handling.
std::optional<int> GenerateParseError(QCommandLineParser& parser, const QStringList& arguments);

// Runs the command the parsed arguments ask for and returns its exit status: 0 when written, 1
// when a file is in the way or cannot be written (nothing is then left behind), 2 for a bad
// argument, with what is wrong on standard error. Nothing when they ask for neither command.
std::optional<int> RunGenerateIfAsked(const QCommandLineParser& parser);

}  // namespace munchy::editor
