/*
 * Reads and writes what makes a folder a level set: its description file, its numbered pairs of
 * level files and the names its files may have. ReadSetDescription loads the file and hands the
 * bytes to ParseSetDescription, falling back on the folder's name; FormatSetDescription writes the
 * same form, and FitsSetDescriptionFile measures the result against the cap the parser enforces.
 * LevelNumberOf decides what a level file is for both ListSetFolder and IsSetFileName. No state is
 * kept between calls.
 */
#include "level/set_folder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "level/level_file.h"

namespace munchy::level {

namespace fs = std::filesystem;

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string OneLine(const std::string& field) {
  std::string line = field;
  for (char& c : line)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
  return line;
}

std::string LowerCase(std::string_view s) {
  std::string lower(s);
  // The cast matters: std::tolower is undefined for the negative values that bytes above 0x7F have
  // where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string FolderName(const std::string& setDir) {
  fs::path path(setDir);
  // A path ending in "/" has an empty file name, so "sets/Maze/" is first cut to "sets/Maze"; both
  // forms give "Maze".
  if (!path.has_filename()) path = path.parent_path();
  return path.filename().string();
}

}  // namespace

bool ParseSetDescription(std::string_view bytes, SetDescription& description) {
  if (bytes.size() > kSetDescriptionCap || bytes.find('\0') != std::string_view::npos) return false;
  std::map<std::string, std::string, std::less<>> fields;
  for (const LevelText::Line& line : SplitLevelText(bytes).lines) {
    const std::string_view text = Trimmed(line.text);
    if (text.empty() || text.front() == '#') continue;
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    // emplace leaves an existing key alone, which is how the first of a repeated key wins. The
    // split is at the first "=", so "text=a=b" has the value "a=b".
    fields.emplace(std::string(Trimmed(text.substr(0, equals))), std::string(Trimmed(text.substr(equals + 1))));
  }
  const auto name = fields.find("name");
  if (name == fields.end() || name->second.empty()) return false;
  // Nothing above writes to description, so each refusal leaves it as it was.
  description.name = name->second;
  description.author = fields.count("author") ? fields["author"] : std::string();
  description.text = fields.count("text") ? fields["text"] : std::string();
  return true;
}

std::string FormatSetDescription(const SetDescription& description) {
  return "name=" + OneLine(description.name) + "\nauthor=" + OneLine(description.author) +
         "\ntext=" + OneLine(description.text) + "\n";
}

bool FitsSetDescriptionFile(const SetDescription& description) {
  return FormatSetDescription(description).size() <= kSetDescriptionCap;
}

SetDescription ReadSetDescription(const std::string& setDir) {
  SetDescription fallback{FolderName(setDir), {}, {}};
  const fs::path file = fs::path(setDir) / kSetDescriptionFile;
  // Whoever filled the folder chose what lies there, not what a link there leads to.
  std::error_code ec;
  // A missing file or a failed query gives another type too, and so ends in the fallback.
  if (fs::symlink_status(file, ec).type() != fs::file_type::regular) return fallback;
  std::ifstream in(file, std::ios::binary);
  // One byte more than the cap, so that a file that is too long reaches the parser as 4097 bytes
  // and is refused instead of being cut to fit.
  std::string bytes(kSetDescriptionCap + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  SetDescription description;
  return ParseSetDescription(bytes, description) ? description : fallback;
}

int LevelNumberOf(std::string_view name, bool& picture) {
  // Nine characters is the shortest level name, "grid1.jpg", so digits below has at least one
  // character and front() is defined.
  if (name.size() < 9 || name.substr(0, 4) != "grid") return 0;
  const std::string_view extension = name.substr(name.size() - 4);
  if (extension != ".jpg" && extension != ".dat") return 0;
  const std::string_view digits = name.substr(4, name.size() - 8);
  // Four digits cannot overflow n, and refusing a leading zero also rules out level 0, which would
  // look like the failure result.
  if (digits.size() > 4 || digits.front() == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  picture = extension == ".jpg";
  return n;
}

SetListing ListSetFolder(const std::string& setDir) {
  std::map<int, std::array<bool, 2>> files;  // number -> {picture, data file}
  std::error_code ec;
  // A folder that cannot be opened gives an empty listing, and an error partway ends the walk with
  // the entries seen so far.
  for (fs::directory_iterator it(fs::path(setDir), ec), end; !ec && it != end; it.increment(ec)) {
    bool picture = false;
    const int n = LevelNumberOf(it->path().filename().string(), picture);
    if (n == 0 || it->symlink_status(ec).type() != fs::file_type::regular) continue;
    files[n][picture ? 0 : 1] = true;
  }
  SetListing listing;
  // Stops at the first number without both files. With pairs 1, 2 and 4 and only a picture for 5,
  // levels is 2, unplayed becomes 4 and 5, and halfPairs becomes 5.
  while (true) {
    const auto pair = files.find(listing.levels + 1);
    if (pair == files.end() || !pair->second[0] || !pair->second[1]) break;
    ++listing.levels;
  }
  // The map runs in ascending order of its numbers, which gives both lists their order.
  for (const auto& [n, has] : files) {
    if (n > listing.levels) listing.unplayed.push_back(n);
    if (has[0] != has[1]) listing.halfPairs.push_back(n);
  }
  return listing;
}

bool IsTuneFileName(std::string_view name) {
  if (!IsBareFileName(name) || name.front() == '.') return false;
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  static constexpr std::array<std::string_view, 8> kTunes{"mod", "xm", "s3m", "it", "ogg", "wav", "mid", "flac"};
  const std::string extension = LowerCase(name.substr(dot + 1));
  return std::find(kTunes.begin(), kTunes.end(), extension) != kTunes.end();
}

bool IsSetFileName(std::string_view name) {
  bool picture = false;
  return name == kSetDescriptionFile || LevelNumberOf(name, picture) != 0 || IsTuneFileName(name);
}

std::string UserSetsDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative XDG_DATA_HOME is passed over as if it were not set, and HOME decides.
  if (dataHome != nullptr && dataHome[0] == '/') {
    base = dataHome;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  // Both branches that reach this line leave base non-empty, so back() is defined.
  if (base.back() != '/') base += '/';
  return base + "Gulpo/levels/";
}

bool IsSetFolderName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && name.front() != '.' && name.front() != ' ' && name.back() != ' ' &&
         IsBareFileName(name);
}

}  // namespace munchy::level
