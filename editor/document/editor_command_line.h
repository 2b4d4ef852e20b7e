#pragma once
// The editor's command line, with no window, in the language of the editor's windows (the
// translators the entry installed): whether the arguments ask for it, and running it: "--check
// FILE.dat..." or "--check DIR" (the level checker over data files or a set), "--export DIR
// FILE.zip" (a level set as one zip), "--generate" and "--generate-set" (generate_command.h),
// "--help" and "--version". Used by the editor's entry, the asset build and the tests.

#include <QCoreApplication>
#include <ostream>
#include <string>
#include <vector>

namespace munchy::editor {

// Checks each file and prints one line a problem, "FILE: column C, row R: reason", to out.
// Returns 0 when no file has an error (warnings allowed), 1 otherwise.
int CheckDataFiles(const std::vector<std::string>& files, std::ostream& out);

// What one file's check printed: its errors (a file that cannot be read is one) and warnings.
struct CheckCounts {
  int errors = 0;
  int warnings = 0;
};
// The check of one file, as CheckDataFiles prints it.
CheckCounts CheckDataFile(const std::string& file, std::ostream& out);

// True when the arguments ask for the command-line mode (--check, --export, --generate,
// --generate-set, --help, --version), which needs no display.
bool WantsCommandLine(int argc, char** argv);

// The command-line mode: parses app's arguments and runs it; returns the exit status. The
// application is made by the entry, named with SetEditorApplicationNames, its translators in.
int RunCommandLine(const QCoreApplication& app);

}  // namespace munchy::editor
