/*
 * Turns a set's folder into a zip that is built wholly in memory and only then written to disk.
 * ExportSet checks the folder and picks the name its entries lie under, CollectFiles reads the
 * files in archive order, and libarchive packs them through AppendToString. Since the files are
 * read before packing starts, the limits are checked and the sizes known before the first header.
 * Files passed over are noted in leftOut, which keeps its entries even when the export is refused
 * later.
 */
#include "levelpack/set_exporter.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "level/level_file.h"
#include "level/set_folder.h"
#include "levelpack/set_archive_reader.h"
#include "levelpack/set_contents.h"
#include "platform/file_io.h"
#include "platform/file_status.h"

namespace munchy::levelpack {

namespace fs = std::filesystem;

namespace {

struct WriterFree {
  void operator()(archive* a) const { archive_write_free(a); }
};
using WriterHandle = std::unique_ptr<archive, WriterFree>;
struct EntryFree {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using EntryHandle = std::unique_ptr<archive_entry, EntryFree>;

struct SetFile {
  std::string name;
  std::string bytes;
  time_t modified = 0;
};

// The write callback of libarchive: data is the string given to archive_write_open, and returning
// the full length reports that the whole block was taken.
la_ssize_t AppendToString(archive*, void* data, const void* buffer, size_t length) {
  static_cast<std::string*>(data)->append(static_cast<const char*>(buffer), length);
  return static_cast<la_ssize_t>(length);
}

// Whether the file name in dir is one to take: a regular file as it lies (a link not followed).
// Anything else of a set's name is noted in leftOut.
bool Takes(const fs::path& dir, const std::string& name, std::vector<LeftOutFile>& leftOut) {
  const std::string what = platform::NotRegularFileKind((dir / name).string());
  if (what.empty()) return true;
  // A missing file is dropped without a note: a level may name a tune that does not lie in the
  // folder.
  if (what != "missing") leftOut.push_back({name, what});
  return false;
}

// The files of the set in the order they go into the archive: levels by number, picture first,
// then the tunes, then the description.
bool CollectFiles(const fs::path& dir, std::vector<SetFile>& files, std::vector<LeftOutFile>& leftOut,
                  std::string& error) {
  std::vector<std::string> names;
  std::error_code ec;
  // A failed step ends the loop with ec set, so an error halfway is caught below and not taken for
  // the end of a short folder.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    bool picture = false;
    // Tunes are not gathered here; they go in only when a data file names them, which shows once
    // that file is read.
    if (level::LevelNumberOf(name, picture) != 0 || name == level::kSetDescriptionFile) names.push_back(name);
  }
  if (ec) {
    error = "Cannot read the folder " + dir.string() + ": " + ec.message();
    return false;
  }
  // Ranks by number, not by text: grid2.jpg is (2, 0), grid2.dat (2, 1) and grid10.jpg (10, 0), so
  // level 10 follows level 2. The description, with no level number, gets 1048576 and sorts last.
  auto rank = [](const std::string& name) {
    bool picture = false;
    const int n = level::LevelNumberOf(name, picture);
    return n == 0 ? std::pair(1 << 20, 0) : std::pair(n, picture ? 0 : 1);
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  std::erase_if(names, [&](const std::string& name) { return !Takes(dir, name, leftOut); });

  std::set<std::string> tunes;
  std::set<std::string> tunesLeftOut;
  std::size_t total = 0;
  // Reads one file into files and, when it is a level's data file, notes the tune it names.
  // Returns false with error set when the set has to be refused.
  auto read = [&](const std::string& name) {
    const fs::path path = dir / name;
    SetFile file{name, {}, 0};
    std::string why;
    if (platform::ReadCappedFileNoLink(path.string(), kMaxSetBytes, file.bytes, why) != platform::FileFault::None) {
      error = "Cannot read " + path.string() + ": " + why;
      return false;
    }
    file.modified = platform::ModifiedTimeNoLink(path.string());
    total += file.bytes.size();
    // The cap on the read holds for one file only; two files of 40 MB each pass it, but their sum
    // is over 64 MB and is refused here.
    if (total > kMaxSetBytes) {
      error = "The set in " + dir.string() + " holds more than " + std::to_string(kMaxSetBytes / (1024 * 1024)) +
              " MB, more than an installer takes";
      return false;
    }
    bool picture = false;
    if (level::LevelNumberOf(name, picture) != 0 && !picture) {
      const std::string music = level::SplitLevelText(file.bytes).Music();
      // Both sets are asked, so a tune that several levels name is packed once and reported once.
      if (level::IsTuneFileName(music) && !tunes.count(music) && !tunesLeftOut.count(music)) {
        // A list of its own tells a tune that was noted from one that is missing, for which Takes
        // also returns false but adds nothing.
        std::vector<LeftOutFile> tuneLeftOut;
        if (Takes(dir, music, tuneLeftOut)) tunes.insert(music);
        for (LeftOutFile& left : tuneLeftOut) {
          tunesLeftOut.insert(music);
          leftOut.push_back(std::move(left));
        }
      }
    }
    files.push_back(std::move(file));
    return true;
  };
  for (const std::string& name : names)
    if (name != level::kSetDescriptionFile && !read(name)) return false;
  // This has to follow the loop over the levels, as tunes is complete only when every data file
  // has been read.
  for (const std::string& tune : tunes)
    if (!read(tune)) return false;
  if (std::find(names.begin(), names.end(), level::kSetDescriptionFile) != names.end() &&
      !read(level::kSetDescriptionFile))
    return false;
  // The one more is the folder's own entry, which counts toward the limit: 999 files and the
  // folder make 1000 and pass, 1000 files do not.
  if (static_cast<int>(files.size()) + 1 > kMaxSetEntries) {
    error = "The set in " + dir.string() + " holds more than " + std::to_string(kMaxSetEntries - 1) + " files";
    return false;
  }
  return true;
}

bool Holds(const std::vector<SetFile>& files, const std::string& name) {
  return std::any_of(files.begin(), files.end(), [&](const SetFile& f) { return f.name == name; });
}

// The set's own name when its folder's name is not one a set folder may have: from its
// description file, read as it lies (a link not followed), else the folder's name.
std::string FolderNameFor(const fs::path& dir) {
  const std::string own = dir.filename().string();
  if (level::IsSetFolderName(own)) return own;
  std::string bytes, why;
  // Starts out with the folder's name, so that is what gets made safe when the description cannot
  // be read. The outcome may still be no folder name; ExportSet tests it.
  level::SetDescription description{own, {}, {}};
  if (platform::ReadCappedFileNoLink((dir / level::kSetDescriptionFile).string(), level::kSetDescriptionCap, bytes,
                                     why) == platform::FileFault::None)
    level::ParseSetDescription(bytes, description);
  return SafeSetFolderName(description.name);
}

// Why the folder has no level 1 to export: a file of its pair missing, or not a regular file as
// it lies ("grid1.dat is a symbolic link, which an export never takes").
std::string NoLevelOne(const std::string& setDir, const fs::path& dir) {
  std::string error = "The folder " + setDir + " holds no level 1 (grid1.jpg with grid1.dat)";
  for (const char* name : {"grid1.jpg", "grid1.dat"}) {
    const std::string what = platform::NotRegularFileKind((dir / name).string());
    if (!what.empty() && what != "missing")
      error += "; " + std::string(name) + " is " + what + ", which an export never takes";
  }
  return error;
}

}  // namespace

std::vector<std::string> DescribeLeftOut(const ExportResult& result) {
  std::vector<std::string> lines;
  for (const LeftOutFile& left : result.leftOut) {
    // Compares the exact words NotRegularFileKind gives, so a change of wording there changes the
    // line's ending. A pipe reads "Left out grid2.dat: a named pipe, not a regular file".
    const bool link = left.what == "a symbolic link";
    lines.push_back("Left out " + left.name + ": " + left.what +
                    (link ? ", which an export never follows" : ", not a regular file"));
  }
  return lines;
}

ExportResult ExportSet(const std::string& setDir, const std::string& zipPath) {
  ExportResult result;
  fs::path dir(setDir);
  // "sets/Mine/" has an empty last part; its parent path is "sets/Mine", whose last part is the
  // name FolderNameFor needs.
  if (!dir.has_filename()) dir = dir.parent_path();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    result.error = "The set folder " + setDir + " does not exist";
    return result;
  }
  // The listing counts a level's files as they lie, as the game does: level 1 given as a link is
  // no level 1, and the refusal says what lies there.
  if (level::ListSetFolder(dir.string()).levels == 0) {
    result.error = NoLevelOne(setDir, dir);
    return result;
  }
  const std::string folder = FolderNameFor(dir);
  if (!level::IsSetFolderName(folder)) {
    result.error = "The set in " + setDir + " has no name a folder can have";
    return result;
  }
  std::vector<SetFile> files;
  if (!CollectFiles(dir, files, result.leftOut, result.error)) return result;
  // Passing this also means files is not empty, which files.front() below relies on.
  if (!Holds(files, "grid1.jpg") || !Holds(files, "grid1.dat")) {  // changed since it was listed
    result.error = NoLevelOne(setDir, dir);
    return result;
  }

  // Declared before the writer so that it outlives it: freeing a writer that was not closed can
  // still call AppendToString.
  std::string bytes;
  WriterHandle w(archive_write_new());
  archive_write_set_format_zip(w.get());
  // A last block of 1 byte keeps libarchive from padding the end of the zip.
  archive_write_set_bytes_in_last_block(w.get(), 1);
  // From here on ok stops every later step after the first failure, so the error string read below
  // is still about that one.
  bool ok = archive_write_open(w.get(), &bytes, nullptr, AppendToString, nullptr) == ARCHIVE_OK;
  // Permissions are fixed by the caller, not copied from disk. Anything but ARCHIVE_OK counts as
  // failure, a warning included.
  auto header = [&](const std::string& path, mode_t type, mode_t perm, std::size_t size, time_t modified) {
    EntryHandle e(archive_entry_new());
    archive_entry_set_pathname(e.get(), path.c_str());
    archive_entry_set_filetype(e.get(), type);
    archive_entry_set_perm(e.get(), perm);
    archive_entry_set_size(e.get(), static_cast<la_int64_t>(size));
    archive_entry_set_mtime(e.get(), modified, 0);
    return archive_write_header(w.get(), e.get()) == ARCHIVE_OK;
  };
  // The folder's entry takes the time of the first file collected.
  ok = ok && header(folder + "/", AE_IFDIR, 0755, 0, files.front().modified);
  for (const SetFile& file : files) {
    ok = ok && header(folder + "/" + file.name, AE_IFREG, 0644, file.bytes.size(), file.modified);
    // A short count is a failure like a negative one; an empty file writes 0 of 0 bytes and
    // passes.
    ok = ok && archive_write_data(w.get(), file.bytes.data(), file.bytes.size()) ==
                   static_cast<la_ssize_t>(file.bytes.size());
  }
  // Closing writes the zip's central directory, so bytes is complete only after it. It is done
  // here and not left to WriterFree, which drops the result.
  ok = ok && archive_write_close(w.get()) == ARCHIVE_OK;
  if (!ok) {
    const char* why = archive_error_string(w.get());
    result.error = "Cannot make the archive: " + std::string(why != nullptr ? why : "no reason given");
    return result;
  }
  // The first touch of zipPath: a refusal before this leaves a file already there as it was.
  if (!platform::WriteFileWhole(zipPath, bytes, result.error)) return result;
  result.ok = true;
  result.files = static_cast<int>(files.size());
  return result;
}

}  // namespace munchy::levelpack
