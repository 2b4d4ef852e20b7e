#pragma once
// Reading a small file whole with a size cap, writing a file whole or not at all, and the words for
// a failed read. Qt-free; used by the level files on disk, the asset tools and the game's settings
// taken from where an earlier version kept them.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_write_seam.h"

namespace munchy::platform {

// Why a file could not be read.
enum class FileFault { None, Missing, Folder, NotAFile, Unreadable, TooLarge };

// Whether a read goes through a symbolic link in the last place of its path. A file the user
// names is followed; a file in a level set's folder, which a stranger may have filled, is not.
enum class Links { Follow, NotFollowed };

// Reads the whole of path into bytes when it is a regular file of at most cap bytes. It is
// opened without waiting, so that a pipe or a device in its place cannot hold the program up.
// On failure returns the fault, leaves bytes empty and puts a plain reason in reason: the
// system's words ("No such file or directory", "Permission denied"), "a folder, not a file",
// "not a regular file", or "larger than 65536 bytes" for a cap of 65536.
FileFault ReadCappedFile(const std::string& path, std::size_t cap, std::string& bytes, std::string& reason);
// The same for a file in a folder that a stranger may have filled: a symbolic link in path's last
// place is not followed but refused, as FileFault::NotAFile with "a symbolic link, not followed".
FileFault ReadCappedFileNoLink(const std::string& path, std::size_t cap, std::string& bytes, std::string& reason);
// The first count bytes of path (all of it when it is shorter), read as ReadCappedFileNoLink reads
// a file, a larger one no fault: for a file of which only its first lines are wanted.
FileFault ReadFileStartNoLink(const std::string& path, std::size_t count, std::string& bytes, std::string& reason);

// What lies at path when it is not a regular file, the last place of path looked at as it is (a
// link not followed): "a symbolic link", "a folder", "a named pipe", "a socket", "a device",
// "missing", or the system's words when it cannot be looked at; "" for a regular file.
std::string NotRegularFileKind(const std::string& path);

// How one reader words a failed read: a phrase for each fault, in which "{path}" stands for
// the file's path and "{reason}" for the plain reason of the read.
struct FileFaultWords {
  const char* missing;
  const char* folder;
  const char* notAFile;
  const char* unreadable;
  const char* tooLarge;
};

// The reader's phrase for fault, its place holders filled in; "" for FileFault::None.
std::string DescribeFileFault(FileFault fault, const std::string& path, const std::string& reason,
                              const FileFaultWords& words);

// The mark of WriteFileWhole's new file beside NAME: HiddenName(NAME, kWriteTempMark)
// (platform/hidden_name.h), ".NAME.tmp" and eight letters or digits.
inline constexpr std::string_view kWriteTempMark = ".tmp";

// Writes bytes to path whole or not at all: into a new file beside it, flushed to the disk and
// then renamed over it, so that a failed write leaves the old file as it was and no new file
// behind. The new file keeps the permissions of the one it replaces; when path is a link, the
// file it points to is replaced and the link stays a link. Returns false with a message in
// error: "Cannot create a file beside PATH: reason", "Cannot write PATH: reason; the file on
// disk was not changed" or "Cannot replace PATH: ...". Each step goes through calls.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error,
                    const FileWriteCalls& calls = kRealFileWriteCalls);
// The same where nothing may be at path yet: the new file is renamed into place with
// RenameFileNoReplace (platform/file_moves.h), so that a file another writer put at path in the
// meantime is never replaced. False with error as WriteFileWhole says it ("Cannot replace PATH:
// File exists; ..." when something is there); no new file is left behind.
bool WriteFileWholeNoReplace(const std::string& path, const std::string& bytes, std::string& error,
                             const FileWriteCalls& calls = kRealFileWriteCalls);

// Writes bytes into a new file at path, which must not exist yet, without flushing it to the
// disk: for the many files of a fresh folder that FlushFileSystemOf then makes durable in one go,
// before the folder is renamed into place. False with "Cannot write PATH: reason".
bool WriteNewFile(const std::string& path, const std::string& bytes, std::string& error,
                  const FileWriteCalls& calls = kRealFileWriteCalls);
// Makes everything written to the file system that holds folder durable (one syncfs instead of a
// flush a file). False with "Cannot flush FOLDER: reason".
bool FlushFileSystemOf(const std::string& folder, std::string& error,
                       const FileWriteCalls& calls = kRealFileWriteCalls);

}  // namespace munchy::platform
