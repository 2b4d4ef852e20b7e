#pragma once
// Where a program's data lives: beside the program file (the build's run tree, an unpacked
// folder) or, once installed, in ../share/munchy/ next to the program's bin/ folder. Used by
// the game's and the editor's entry to find their pictures, levels, sounds and tiles.

#include <string>

namespace munchy::platform {

// The folder, relative to the program's own folder, that an installed program reads its data
// from.
inline constexpr const char* kInstalledDataDir = "../share/munchy/";

// The real folder of the program file at programPath, with every symbolic link resolved and a
// trailing "/". Empty when programPath cannot be resolved.
std::string ProgramDirOf(const std::string& programPath);

// The data folder of a program whose file lies in programDir: programDir itself when probe (a
// file or folder name, e.g. "images" or "start.bmp") is there, otherwise
// programDir + kInstalledDataDir when probe is there. programDir is resolved to its real path
// first, so a program reached through a linked folder still finds its installed data. Returns
// the folder, resolved and with a trailing "/"; when neither place holds probe, returns an
// empty string and puts a message naming both places in error.
std::string FindDataDir(const std::string& programDir, const std::string& probe, std::string& error);

}  // namespace munchy::platform
