#pragma once
// "MunED --check FILE.dat..." (the level checker over data files) and "MunED --export DIR
// FILE.zip" (a level set as one zip), with no window. Used by the editor's entry, the asset
// build and the tests.

#include <ostream>
#include <string>
#include <vector>

namespace munchy::editor {

// Checks each file and prints one line a problem, "FILE: column C, row R: reason", to out.
// Returns 0 when no file has an error (warnings allowed), 1 otherwise.
int CheckDataFiles(const std::vector<std::string>& files, std::ostream& out);

// True when the arguments ask for the command-line mode (--check, --export, --generate,
// --generate-set, --help, --version), which needs no display.
bool WantsCommandLine(int argc, char** argv);

// The command-line mode: parses the arguments and runs it; returns the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace munchy::editor
