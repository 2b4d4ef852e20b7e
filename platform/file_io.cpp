/*
 * Reads files up to a size cap and writes files either under a temporary name first or directly as
 * new ones. The three reading functions share ReadCapped and differ in whether links are followed
 * and what happens past the cap. The two whole-file writers share WriteWhole, whose order matters:
 * create, write, fsync, close, rename. The writers' open, write, fsync and rename steps go through
 * a FileWriteCalls table, so a caller can put other functions in their place. Reasons for failures
 * travel in errno, which has to be read before another call changes it.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/file_moves.h"
#include "platform/hidden_name.h"

namespace munchy::platform {

namespace fs = std::filesystem;

namespace {

// ::open takes a variable argument list, so it cannot serve directly as a function pointer with
// three fixed parameters.
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

}  // namespace

const FileWriteCalls kRealFileWriteCalls = {OpenFile, ::write, ::fsync, std::rename, RenameFileNoReplace};

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string SystemReason(int err) { return std::generic_category().message(err); }

std::string TooLargeReason(std::size_t cap) { return "larger than " + std::to_string(cap) + " bytes"; }

// Owns a file descriptor; closes it when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  // Two owners of one descriptor would close it twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  // The number is forgotten even when close fails, so the destructor does not close it again, by
  // which time it could belong to another file. Closing when nothing is open counts as success.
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
int CreateTempBeside(const fs::path& target, std::string& tempName, const FileWriteCalls& calls) {
  // The new file goes into the target's own folder because a rename cannot cross file systems. For
  // a bare file name the folder is empty, and the candidate lands in the current directory.
  fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = folder / HiddenName(target.filename().string(), kWriteTempMark);
    // O_EXCL makes the call fail when the name is taken, so an existing file is not opened or cut
    // short.
    int fd = calls.open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      tempName = candidate.string();
      return fd;
    }
    // Only a taken name is worth another try; with any other error, such as a missing folder, a
    // new name would not help.
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const std::string& data, const FileWriteCalls& calls) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, p moves on by 4 and 6 are
    // left for the next round. A call that a signal interrupts before it writes anything is simply
    // repeated.
    ssize_t n = calls.write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The file that a write replaces: a link is followed so that the link stays a link.
fs::path WriteTarget(const std::string& path) {
  fs::path target(path);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    // A chain of links that ends in an existing file is followed to that file.
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) return resolved;
  }
  return target;
}

// Replaces the first "{name}" in text by value.
void Fill(std::string& text, std::string_view name, const std::string& value) {
  const size_t at = text.find(name);
  if (at != std::string::npos) text.replace(at, name.size(), value);
}

// How a read treats a file larger than its cap: refused whole, or its start read.
enum class PastCap { Refused, StartRead };

FileFault ReadCapped(const std::string& path, int flags, std::size_t cap, PastCap past, std::string& bytes,
                     std::string& reason) {
  // Cleared first and filled only at the very end, so each failure on the way leaves bytes empty.
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
  if (fd < 0) {
    const int err = errno;
    // With O_NOFOLLOW, ELOOP is how the system reports a link in the last place. Without that flag
    // it means too many links on the way, which ends as Unreadable below.
    if (err == ELOOP && (flags & O_NOFOLLOW) != 0) {
      reason = "a symbolic link, not followed";
      return FileFault::NotAFile;
    }
    reason = SystemReason(err);
    return err == ENOENT || err == ENOTDIR ? FileFault::Missing : FileFault::Unreadable;
  }
  FileHandle file(::fdopen(fd, "rb"));
  // On success the FILE owns the descriptor and closes it. On failure it is still ours to close,
  // and errno is saved first because close may change it.
  if (!file) {
    const int err = errno;
    ::close(fd);
    reason = SystemReason(err);
    return FileFault::Unreadable;
  }
  struct stat info {};
  // Asks the open descriptor and not the path, so the file checked is the one that is read, even
  // if the path is given to another file meanwhile.
  if (::fstat(fd, &info) != 0) {
    reason = SystemReason(errno);
    return FileFault::Unreadable;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = "a folder, not a file";
    return FileFault::Folder;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
    return FileFault::NotAFile;
  }
  // Refuses a large file before reading any of it. The size can be out of date by the time of the
  // read, so the count is tested again after the loop.
  if (past == PastCap::Refused && static_cast<unsigned long long>(info.st_size) > cap) {
    reason = TooLargeReason(cap);
    return FileFault::TooLarge;
  }
  // Room for what the file holds now and one byte more, grown up to the cap should the file grow
  // while it is read: a large cap costs nothing for a small file.
  std::string data(std::min(static_cast<unsigned long long>(info.st_size), static_cast<unsigned long long>(cap)) + 1,
                   '\0');
  size_t got = 0;
  // With a cap of 100 and a file of 30 bytes the buffer holds 31: one read gets 30, the next gets
  // 0 and the loop ends. If the file keeps growing, the buffer goes from 31 to 62 to 101, and once
  // 101 bytes are in, the file is known to be past the cap.
  while (true) {
    if (got == data.size()) {
      if (data.size() > cap) break;
      data.resize(std::min(cap + 1, data.size() * 2));
    }
    const size_t n = std::fread(data.data() + got, 1, data.size() - got, file.get());
    if (n == 0) break;
    got += n;
  }
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(file.get())) {
    reason = SystemReason(errno);
    return FileFault::Unreadable;
  }
  if (got > cap && past == PastCap::Refused) {
    reason = TooLargeReason(cap);
    return FileFault::TooLarge;
  }
  // Drops the unused tail of the buffer and, for StartRead, the one byte read past the cap.
  data.resize(std::min(got, cap));
  bytes = std::move(data);
  return FileFault::None;
}

}  // namespace

FileFault ReadCappedFile(const std::string& path, std::size_t cap, std::string& bytes, std::string& reason) {
  return ReadCapped(path, 0, cap, PastCap::Refused, bytes, reason);
}

FileFault ReadCappedFileNoLink(const std::string& path, std::size_t cap, std::string& bytes, std::string& reason) {
  return ReadCapped(path, O_NOFOLLOW, cap, PastCap::Refused, bytes, reason);
}

FileFault ReadFileStartNoLink(const std::string& path, std::size_t count, std::string& bytes, std::string& reason) {
  return ReadCapped(path, O_NOFOLLOW, count, PastCap::StartRead, bytes, reason);
}

std::string NotRegularFileKind(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    const int err = errno;
    return err == ENOENT || err == ENOTDIR ? "missing" : SystemReason(err);
  }
  // The type is one number within these bits, not a set of flags: a link's 0120000 contains the
  // bit of a regular file's 0100000. Hence the mask and the comparison of whole values.
  const mode_t type = info.st_mode & S_IFMT;
  if (type == S_IFREG) return "";
  if (type == S_IFLNK) return "a symbolic link";
  if (type == S_IFDIR) return "a folder";
  if (type == S_IFIFO) return "a named pipe";
  if (type == S_IFSOCK) return "a socket";
  if (type == S_IFCHR || type == S_IFBLK) return "a device";
  return "not a regular file";
}

std::string DescribeFileFault(FileFault fault, const std::string& path, const std::string& reason,
                              const FileFaultWords& words) {
  const char* phrase = "";
  switch (fault) {
    case FileFault::None: phrase = ""; break;
    case FileFault::Missing: phrase = words.missing; break;
    case FileFault::Folder: phrase = words.folder; break;
    case FileFault::NotAFile: phrase = words.notAFile; break;
    case FileFault::Unreadable: phrase = words.unreadable; break;
    case FileFault::TooLarge: phrase = words.tooLarge; break;
  }
  std::string text = phrase;
  Fill(text, "{path}", path);
  Fill(text, "{reason}", reason);
  return text;
}

namespace {

// Whether a whole-file write may take the place of a file already at its path.
enum class Replacing { Allowed, Refused };

bool WriteWhole(const std::string& path, const std::string& bytes, Replacing replacing, std::string& error,
                const FileWriteCalls& calls) {
  // When nothing may be replaced, the path is taken as it stands: a link there is itself something
  // in the way.
  const fs::path target = replacing == Replacing::Allowed ? WriteTarget(path) : fs::path(path);
  std::string tempName;
  Descriptor fd(CreateTempBeside(target, tempName, calls));
  if (fd.get() < 0) {
    error = "Cannot create a file beside " + path + ": " + SystemReason(errno);
    return false;
  }

  // Shared ending for each failure once the new file exists: it closes and removes that file. The
  // error code comes in as an argument because both steps may change errno.
  auto fail = [&](const std::string& what, int code) {
    fd.Close();
    std::error_code ignored;
    fs::remove(fs::path(tempName), ignored);
    error = what + " " + path + ": " + SystemReason(code) + "; the file on disk was not changed";
    return false;
  };

  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  // The new file's mode was narrowed by the umask. With umask 022 it starts as 0644; if the old
  // file has 0600, it gets 0600 here, before any byte is written.
  if (replacing == Replacing::Allowed && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(fd.get(), old.st_mode & 07777);

  if (!WriteAll(fd.get(), bytes, calls)) return fail("Cannot write", errno);
  // Must come before the rename: otherwise a power cut could leave the new name on a file whose
  // bytes never reached the disk.
  if (calls.fsync(fd.get()) != 0) return fail("Cannot write", errno);
  // Some file systems report a failed write only on close, so the result is checked while the old
  // file is still in place.
  if (!fd.Close()) return fail("Cannot write", errno);
  const int renamed = replacing == Replacing::Allowed ? calls.rename(tempName.c_str(), target.c_str())
                                                      : calls.renameNoReplace(tempName.c_str(), target.c_str());
  if (renamed != 0) return fail("Cannot replace", errno);
  // Make the new name itself durable; a failure here cannot undo the write.
  Descriptor folder(calls.open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC, 0));
  if (folder.get() >= 0) calls.fsync(folder.get());
  return true;
}

}  // namespace

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error,
                    const FileWriteCalls& calls) {
  return WriteWhole(path, bytes, Replacing::Allowed, error, calls);
}

bool WriteFileWholeNoReplace(const std::string& path, const std::string& bytes, std::string& error,
                             const FileWriteCalls& calls) {
  return WriteWhole(path, bytes, Replacing::Refused, error, calls);
}

bool WriteNewFile(const std::string& path, const std::string& bytes, std::string& error, const FileWriteCalls& calls) {
  // Writes straight under the final name, without a temporary file or a rename; O_EXCL is what
  // refuses a path already in use. After a failed write, the part already written stays for the
  // caller to deal with.
  Descriptor fd(calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0 || !WriteAll(fd.get(), bytes, calls) || !fd.Close()) {
    error = "Cannot write " + path + ": " + SystemReason(errno);
    return false;
  }
  return true;
}

bool FlushFileSystemOf(const std::string& folder, std::string& error, const FileWriteCalls& calls) {
  Descriptor fd(calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  // syncfs accepts any open descriptor on the file system, so the folder itself will do. It is
  // called directly and not through calls; only the open can be substituted.
  if (fd.get() < 0 || ::syncfs(fd.get()) != 0) {
    error = "Cannot flush " + folder + ": " + SystemReason(errno);
    return false;
  }
  return true;
}

}  // namespace munchy::platform
