/*
 * Reads, checks, counts and saves the data files of levels. Both the game's load and the editor's
 * read take their bytes from ReadLevelFileBytes, then part ways: ParseLevelData insists on all the
 * lines and replaces its outputs as it goes, while ParseEditorData accepts a short file. A save
 * runs the other way: FormatEditorData builds the bytes, which go to a temporary file that is
 * flushed, closed and only then renamed over the target. Until that rename, any failure removes
 * the temporary file and leaves the old one in place.
 */
#include "level/levelfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "level/cells.h"

namespace fs = std::filesystem;

namespace {

// Follows symbolic links, so a link to a regular file counts; an error while looking counts as no
// file.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Splits bytes into lines. A line ends with CR LF, a bare LF or the end of the bytes; a CR
// that is not followed by LF belongs to the line.
class LineSplitter {
 public:
  // Keeps a view, not a copy: the bytes must outlive the splitter and the lines it hands out.
  explicit LineSplitter(std::string_view bytes) : rest_(bytes) {}

  // False when no line is left.
  bool Next(std::string_view& line) {
    // A final line end opens no further line: "a\n" is one line, while "a\n\n" is "a" and an empty
    // one.
    if (rest_.empty()) return false;
    const size_t end = rest_.find('\n');
    if (end == std::string_view::npos) {
      line = rest_;
      rest_ = {};
      return true;
    }
    line = rest_.substr(0, end);
    // Takes off one CR at most, so "a\r\r\n" reads as "a\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rest_.remove_prefix(end + 1);
    return true;
  }

 private:
  std::string_view rest_;
};

std::string SystemReason(int err) { return std::generic_category().message(err); }

std::string TooLargeReason() {
  return "larger than " + std::to_string(kLevelFileCap) + " bytes; a level file is under 400 bytes";
}

// Owns a file descriptor; closes it when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  // Reports whether the close succeeded, and true when nothing was open. The number is forgotten
  // even on failure, so the destructor cannot close it again after the system has given it to
  // another file.
  bool Close() {
    if (fd_ < 0) return true;
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_ = -1;
};

// Creates a new, unique file beside target; returns its descriptor and name.
int CreateTempBeside(const fs::path& target, std::string& tempName) {
  std::random_device seed;
  std::mt19937 gen(seed());
  std::uniform_int_distribution<int> pick(0, 35);
  const char* letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  // The same folder as the target, so that the later rename stays within one file system.
  fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp";
    for (int i = 0; i < 8; ++i) name.push_back(letters[pick(gen)]);
    fs::path candidate = folder / name;
    // O_EXCL makes the open fail when the name is taken, even by a link, so no existing file is
    // ever written to. Only that failure, EEXIST, is worth another random name.
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      tempName = candidate.string();
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  // Set again because the caller builds its message from errno, which the work since the last open
  // may have changed.
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    // write may take only part of the data, so p and left move on by what it took; a signal that
    // interrupts it before any byte went out just means another try.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The file that a save replaces: a link is followed so that the link stays a link.
fs::path SaveTarget(const std::string& path) {
  fs::path target(path);
  std::error_code ec;
  // Renaming over the link itself would put a plain file in its place and leave the file it points
  // to with the old content.
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) return resolved;
  }
  return target;
}

}  // namespace

FileFault ReadLevelFileBytes(const std::string& path, std::string& bytes, std::string& reason) {
  bytes.clear();
  // Opened without waiting, so that a pipe or a device in the level's place cannot hold the
  // program up; only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Kept at once, since building the reason may change errno before the return below tests it.
    const int err = errno;
    reason = SystemReason(err);
    return err == ENOENT || err == ENOTDIR ? FileFault::Missing : FileFault::Unreadable;
  }
  FileHandle file(::fdopen(fd, "rb"));
  // fdopen takes over the descriptor only when it succeeds, so on failure it must be closed by
  // hand; after this point file closes it on each return.
  if (!file) {
    const int err = errno;
    ::close(fd);
    reason = SystemReason(err);
    return FileFault::Unreadable;
  }
  struct stat info {};
  // Asks about the open descriptor rather than the path, so the checks and the read concern the
  // same file even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    reason = SystemReason(errno);
    return FileFault::Unreadable;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = "a folder, not a file";
    return FileFault::NotAFile;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
    return FileFault::NotAFile;
  }
  if (static_cast<unsigned long long>(info.st_size) > kLevelFileCap) {
    reason = TooLargeReason();
    return FileFault::TooLarge;
  }
  // The file may grow after its size was checked, so the read is bounded as well. The one extra
  // byte tells a file of exactly 65536 bytes, which is accepted, from a longer one.
  std::string data(kLevelFileCap + 1, '\0');
  size_t got = 0;
  while (got < data.size()) {
    const size_t n = std::fread(data.data() + got, 1, data.size() - got, file.get());
    if (n == 0) break;
    got += n;
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  if (std::ferror(file.get())) {
    reason = SystemReason(errno);
    return FileFault::Unreadable;
  }
  if (got > kLevelFileCap) {
    reason = TooLargeReason();
    return FileFault::TooLarge;
  }
  data.resize(got);
  bytes = std::move(data);
  return FileFault::None;
}

std::string LevelBase(const std::string& levelsDir, int n) { return levelsDir + "grid" + std::to_string(n); }

// Stops at the first number that lacks either file: with pairs 1, 2 and 4, n stops at 3 and the
// count is 2.
int CountLevels(const std::string& levelsDir) {
  int n = 1;
  while (IsFile(LevelBase(levelsDir, n) + ".jpg") && IsFile(LevelBase(levelsDir, n) + ".dat")) ++n;
  return n - 1;
}

char CellAt(const LevelRows& rows, int column, int row) {
  if (!IsInsideGrid(column, row)) return '0';
  const std::string& text = rows[static_cast<size_t>(row - 1)];
  // Columns start at 1, so a column equal to the size is still the last character: column 5 of a
  // five-character row is index 4.
  if (static_cast<size_t>(column) > text.size()) return '0';
  return text[static_cast<size_t>(column - 1)];
}

int CountPills(const LevelRows& rows) {
  int pills = 0;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c)
      if (IsMazeCell(CellAt(rows, c, r))) ++pills;
  return pills;
}

// The set of refused characters is given its length, 3, because a view made from the bare literal
// would end before the NUL.
bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A name with a separator or a NUL would reach outside the audio directory or be cut short.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool ParseLevelData(std::string_view bytes, const MusicFileExists& musicExists, std::string& musicFile,
                    LevelRows& wallRows, int& pillsTotal, std::string& reason) {
  LineSplitter lines(bytes);
  std::string_view line;
  int read = 0;
  // Captures read by reference, so the message gives the count at the moment of failure: a file of
  // 3 lines fills the music and two rows, then reports 3 of 14.
  auto shortFile = [&] {
    reason = "the data file has " + std::to_string(read) + " of its " + std::to_string(kDataFileLines) + " lines";
    return false;
  };
  if (!lines.Next(line)) return shortFile();
  ++read;
  const std::string music(line);
  musicFile = kFallbackMusic;
  // The name is checked before musicExists sees it, so a music line with a path in it is never
  // looked up. An empty musicExists is tested too, since calling one would throw.
  if (IsBareFileName(music) && musicExists && musicExists(music)) musicFile = music;

  for (std::string& row : wallRows) {
    if (!lines.Next(line)) return shortFile();
    ++read;
    // Kept at its full length, unlike the editor's rows; CellAt copes with short and long ones.
    row = std::string(line);
  }

  pillsTotal = CountPills(wallRows);
  return true;
}

bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile,
                   LevelRows& wallRows, int& pillsTotal) {
  std::string reason;
  return LoadLevelData(datPath, audioDir, musicFile, wallRows, pillsTotal, reason);
}

bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile,
                   LevelRows& wallRows, int& pillsTotal, std::string& reason) {
  std::string bytes;
  std::string why;
  switch (ReadLevelFileBytes(datPath, bytes, why)) {
    case FileFault::None:
      break;
    case FileFault::Missing:
      reason = "the data file is missing";
      return false;
    case FileFault::NotAFile:
      reason = "the data file is not a file";
      return false;
    case FileFault::Unreadable:
      reason = "the data file cannot be read (" + why + ")";
      return false;
    case FileFault::TooLarge:
      reason = "the data file is " + why;
      return false;
  }
  // Name and folder are joined as they are, so audioDir must end with "/".
  const MusicFileExists inAudioDir = [&audioDir](const std::string& name) { return IsFile(audioDir + name); };
  return ParseLevelData(bytes, inAudioDir, musicFile, wallRows, pillsTotal, reason);
}

std::string DataFileNameFor(const std::string& picturePath) {
  // Counts characters and does not look for a dot: "grid7.jpg" keeps 6 of its 9 characters,
  // "grid7.", and becomes "grid7.dat". A path under three characters gives just "dat".
  size_t keep = picturePath.size() >= 3 ? picturePath.size() - 3 : 0;
  return picturePath.substr(0, keep) + "dat";
}

std::string PaddedRow(std::string_view row) {
  std::string padded(row.substr(0, kGridColumns));
  padded.resize(kGridColumns, '0');
  return padded;
}

void ParseEditorData(std::string_view bytes, std::string& musicName, LevelRows& cellRows) {
  LineSplitter lines(bytes);
  std::string_view line;
  // Filled apart from cellRows, so that rows the file lacks come out empty instead of keeping what
  // the caller had there.
  LevelRows rows;
  musicName = lines.Next(line) ? std::string(line) : std::string();
  for (std::string& row : rows) {
    if (!lines.Next(line)) break;
    row = std::string(line.substr(0, kGridColumns));
  }
  cellRows = std::move(rows);
}

bool ReadEditorDataFile(const std::string& path, std::string& musicName, LevelRows& cellRows,
                        std::string& error) {
  std::string bytes;
  std::string why;
  switch (ReadLevelFileBytes(path, bytes, why)) {
    case FileFault::None:
      break;
    case FileFault::Missing:
    case FileFault::NotAFile:
      error = "Cannot open " + path + ": " + why;
      return false;
    case FileFault::Unreadable:
      error = "Cannot read " + path + ": " + why;
      return false;
    case FileFault::TooLarge:
      error = "Cannot read " + path + ": it is " + why;
      return false;
  }
  ParseEditorData(bytes, musicName, cellRows);
  return true;
}

bool FormatEditorData(const std::string& musicName, const LevelRows& cellRows, std::string& bytes,
                      std::string& reason) {
  // A line break inside a line would shift every row after it: such a file cannot be written.
  if (musicName.find('\n') != std::string::npos) {
    reason = "the music name holds a line break";
    return false;
  }
  for (const std::string& row : cellRows) {
    if (row.find('\n') != std::string::npos) {
      reason = "a row holds a line break";
      return false;
    }
  }
  // Reached only after every check has passed, so a refusal leaves bytes as it was. Rows go out at
  // the length they have; nothing is padded here.
  bytes = musicName + "\r\n";
  for (const std::string& row : cellRows) bytes += row + "\r\n";
  return true;
}

bool WriteEditorDataFile(const std::string& path, const std::string& musicName, const LevelRows& cellRows,
                         std::string& error) {
  return WriteEditorDataFile(path, musicName, cellRows, error, SaveFault::None);
}

bool WriteEditorDataFile(const std::string& path, const std::string& musicName, const LevelRows& cellRows,
                         std::string& error, SaveFault fault) {
  std::string data;
  std::string reason;
  // Formatting comes before any work on disk, so refused content creates no temporary file.
  if (!FormatEditorData(musicName, cellRows, data, reason)) {
    error = "Cannot save " + path + ": " + reason;
    return false;
  }

  const fs::path target = SaveTarget(path);
  std::string tempName;
  if (fault == SaveFault::Create) {
    error = "Cannot create a file beside " + path + ": the save was stopped";
    return false;
  }
  Descriptor fd(CreateTempBeside(target, tempName));
  if (fd.get() < 0) {
    error = "Cannot create a file beside " + path + ": " + SystemReason(errno);
    return false;
  }

  // Usable only once the temporary file exists. The code is passed by value, so closing and
  // removing cannot spoil the errno it came from; 0 stands for a stop asked for through SaveFault.
  auto fail = [&](const std::string& what, int code) {
    fd.Close();
    std::error_code ignored;
    fs::remove(fs::path(tempName), ignored);
    error = what + " " + path + ": " + (code != 0 ? SystemReason(code) : std::string("the save was stopped")) +
            "; the file on disk was not changed";
    return false;
  };

  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  // The mask drops the file-type bits and keeps the permission bits. With no old file, the mode
  // given at creation stays.
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

  if (fault == SaveFault::Write) {
    // Half the data goes out, as when a disk fills up part way.
    WriteAll(fd.get(), data.substr(0, data.size() / 2));
    return fail("Cannot write", 0);
  }
  if (!WriteAll(fd.get(), data)) return fail("Cannot write", errno);
  if (fault == SaveFault::Flush) return fail("Cannot write", 0);
  // The data must reach the disk before the rename; otherwise a crash could leave the level's name
  // on an incomplete file.
  if (::fsync(fd.get()) != 0) return fail("Cannot write", errno);
  // Some file systems report a failed write only at close, so this too is checked while the old
  // file is still in place.
  if (!fd.Close()) return fail("Cannot write", errno);
  if (fault == SaveFault::Replace) return fail("Cannot replace", 0);
  // Rename swaps the file in one step, so a reader opening the path finds either the old content
  // or the whole new one.
  if (std::rename(tempName.c_str(), target.c_str()) != 0) return fail("Cannot replace", errno);
  // Make the new name itself durable; a failure here cannot undo the save.
  Descriptor folder(::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return true;
}
