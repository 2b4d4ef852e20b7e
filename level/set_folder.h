#pragma once
// A level set's folder: its levels played as one game ("gridN.jpg" with "gridN.dat", counted as
// the game counts them), the tunes its levels name and its description file; the names such a
// folder and its files may have, and where the user's sets lie. The game lists and plays sets
// (game/rules/level_sets.h, the sets a player can choose), the editor shows and checks them,
// and the installer and export carry them.

#include <string>
#include <string_view>
#include <vector>

namespace munchy::level {

// The set the game ships with, in its own levels/ folder.
inline constexpr const char* kShippedSetName = "Gulpo";
// The description file in a set's folder.
inline constexpr const char* kSetDescriptionFile = "set.txt";
// A description is a few short lines; a read takes at most this many bytes and refuses more.
inline constexpr std::size_t kSetDescriptionCap = 4096;

// What a set says of itself.
struct SetDescription {
  std::string name;
  std::string author;
  std::string text;  // one line
  bool operator==(const SetDescription&) const = default;
};

// The description file is UTF-8 text of "key=value" lines (CR LF or LF): "name", "author" and
// "text"; blank lines and lines starting with "#" are skipped, unknown keys ignored, the first of
// each key counts. False (description untouched) when the bytes are no description: over the
// cap, a NUL byte, a line with no "=", or no non-empty name.
bool ParseSetDescription(std::string_view bytes, SetDescription& description);
// The bytes of a description file, LF line ends. A line break or NUL inside a field becomes a
// space, so that a field can never add a line.
std::string FormatSetDescription(const SetDescription& description);
// True when the file FormatSetDescription writes of the description is one a reader takes: at
// most kSetDescriptionCap bytes of UTF-8. Set Properties holds its fields to it as they are typed.
bool FitsSetDescriptionFile(const SetDescription& description);

// The description of the set in setDir (with or without a trailing "/"): its file when that is a
// regular file as it lies (a symbolic link is not followed) and reads as a description, else the
// folder's own name as the set's name, no author, no text.
SetDescription ReadSetDescription(const std::string& setDir);

// How the files of a folder make up a set. Only regular files count, as they lie in the folder:
// a picture or data file that is a symbolic link is not followed and counts as not there, as the
// game never reads through it.
struct SetListing {
  int levels = 0;  // levels 1..levels have both files; the game plays these
  // Level numbers above `levels` that have a picture or a data file: never played (a gap in
  // the numbers before them, or the other file of their pair missing). Ascending.
  std::vector<int> unplayed;
  // Numbers (any, played or not) that have only one of their two files. Ascending.
  std::vector<int> halfPairs;
};
SetListing ListSetFolder(const std::string& setDir);

// Level number n when name is "gridN.jpg" or "gridN.dat" (N from 1, no leading zero, at most
// 9999), with picture saying which; 0 otherwise.
int LevelNumberOf(std::string_view name, bool& picture);

// Music a set's levels may name and a set may carry.
bool IsTuneFileName(std::string_view name);
// True for the names a set folder holds: level pictures and data files, tunes and the
// description file. The installer refuses any other.
bool IsSetFileName(std::string_view name);

// The folder user sets live in, one folder each: $XDG_DATA_HOME/Gulpo/levels/, with
// $XDG_DATA_HOME defaulting to $HOME/.local/share. Trailing "/"; empty when neither
// variable is set.
std::string UserSetsDir();

// True when name can name a set folder: not empty, at most 64 bytes, no "/" or NUL, not "."
// or "..", not starting with "." or a space, not ending with a space.
bool IsSetFolderName(std::string_view name);

}  // namespace munchy::level
