#pragma once
// Reading a level set's archive (zip, or tar plain or gzipped) from its bytes into memory, with
// every entry checked on the way: used by the installer and the archive fuzz target.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace munchy::levelpack {

// What an archive may unpack to: the bytes really read out of it, and its entries (folders too).
inline constexpr std::size_t kMaxSetBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxSetEntries = 1000;
// An archive file larger than this cannot hold a set within the limits above (tar spends 1 KiB
// of headers and padding an entry at most).
inline constexpr std::size_t kArchiveFileCap = kMaxSetBytes + 2u * 1024u * 1024u;

// One file of a set as it came out of the archive.
struct SetArchiveFile {
  std::string name;  // a bare name that IsSetFileName accepts
  std::string bytes;
};

struct SetArchive {
  // The one folder every entry lies under, or "" when the files lie at the top level.
  std::string folder;
  std::vector<SetArchiveFile> files;  // in archive order, no two of the same name
};

// Reads bytes as a zip or tar archive (tar may be gzipped). Names come out as UTF-8 in any
// locale: a name that is UTF-8 is taken as it is, a zip's other names are read as code page 437
// (the zip convention), a tar's are refused. A leading "./" is dropped and the "." folder
// skipped. Refuses, with the reason in plain words and out untouched, when: the bytes are no
// such archive or are cut short or damaged; an entry is encrypted; an entry is a symbolic or
// hard link, a device, a pipe or a socket; a path is absolute, holds "..", "." or an empty
// part, or lies deeper than one folder; the files lie under more than one folder, or some
// under a folder and some not; the folder's name is not one a set folder may have or holds a
// control character; a file's name is not one a set holds, or comes twice; a data file or
// description is larger than the game would read; the archive holds more than kMaxSetEntries entries or
// unpacks to more than kMaxSetBytes (counted as the bytes come out, whatever headers say).
bool ReadSetArchive(std::string_view bytes, SetArchive& out, std::string& reason);

}  // namespace munchy::levelpack
