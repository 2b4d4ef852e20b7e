/*
 * Unpacks a zip or tar archive, gzipped or not, from memory into a SetArchive, and refuses one
 * that holds anything but a single set's files. ReadSetArchive opens the bytes with libarchive and
 * EntryReader takes the entries in order: each has its name decoded, its type checked and its path
 * split before its folder and its data are taken. EntryReader carries counts, names seen and the
 * folder layout from entry to entry, so one reader serves one archive. The first failure fills
 * reason and ends the reading, and the caller's result is replaced only after the whole archive
 * was taken.
 */
#include "levelpack/set_archive_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "level/level_file.h"
#include "level/set_folder.h"
#include "platform/utf8_text_scope.h"

namespace munchy::levelpack {

namespace {

// Lets the handle free the reader on every way out of ReadSetArchive, early returns included.
struct ArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
using ArchiveHandle = std::unique_ptr<archive, ArchiveFree>;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string ArchiveError(archive* a) {
  // libarchive may have no message to give, and a std::string must not be built from a null
  // pointer.
  const char* text = archive_error_string(a);
  return text != nullptr && text[0] != '\0' ? text : "no reason given";
}

// The characters of code page 437 from 0x80 on, which zip archives from Windows use for names
// not flagged as UTF-8.
constexpr std::array<const char*, 128> kCodePage437 = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ",      "Æ", "ô", "ö", "ò",
    "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",      "¿", "⌐", "¬", "½",
    "¼", "¡", "«", "»", "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜",      "╛", "┐", "└", "┴",
    "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧", "╨", "╤", "╥", "╙",      "╘", "╒", "╓", "╫",
    "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ",      "Ω", "δ", "∞", "φ",
    "ε", "∩", "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",
};

// Cannot fail, since each byte has a character: 0x81 picks entry 1 of the table, "ü". Bytes below
// 0x80 are taken as ASCII.
std::string FromCodePage437(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80)
      text.push_back(c);
    else
      text += kCodePage437[u - 0x80];
  }
  return text;
}

// True when text is well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t more = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, code = lead & 0x07;
    } else {
      return false;
    }
    // i + more is the index of the sequence's last byte. A two-byte lead in the last place gives
    // text.size() and is refused before the loop can read past the end.
    if (i + more >= text.size()) return false;
    for (size_t k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Two-byte forms need no check here, because the leads that could only start overlong ones, C0
    // and C1, were refused above.
    if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
      return false;
    i += more + 1;
  }
  return true;
}

// The parts of an entry's path, or a reason when the path could reach anywhere but a set's
// folder. Leading "./" (as "tar -C folder -cf set.tar ." writes) and a folder's trailing "/"
// are dropped first; the "." folder itself gives no parts.
bool SplitEntryPath(std::string_view path, std::vector<std::string>& parts, std::string& reason) {
  // Taken before path is shortened, so that a reason shows the name as the archive gives it.
  const std::string shown = Quoted(path);
  if (path.empty()) {
    reason = "an entry has no name";
    return false;
  }
  if (path.front() == '/') {
    reason = "the entry " + shown + " has an absolute path";
    return false;
  }
  parts.clear();
  while (path.substr(0, 2) == "./") path.remove_prefix(2);
  if (path.empty() || path == ".") return true;
  // Drops a single slash: "Maze//" becomes "Maze/", whose last part is empty and is refused below.
  if (path.back() == '/') path.remove_suffix(1);
  size_t start = 0;
  // "./Maze/grid1.jpg" arrives here as "Maze/grid1.jpg" and gives the parts "Maze" and
  // "grid1.jpg".
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part == "..") {
      reason = "the entry " + shown + " would land outside the set's folder";
      return false;
    }
    // A backslash separates folders on Windows, so a name with one would be a single part here and
    // a path there.
    if (part.empty() || part == "." || part.find('\\') != std::string_view::npos) {
      reason = "the entry " + shown + " has a path no set folder holds";
      return false;
    }
    parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// The most a file of this name may hold: the caps of the game's own reads.
std::size_t FileCap(const std::string& name) {
  if (name == level::kSetDescriptionFile) return level::kSetDescriptionCap;
  bool picture = false;
  if (level::LevelNumberOf(name, picture) != 0 && !picture) return level::kLevelFileCap;
  // Pictures and tunes have no limit of their own: the limit on the whole archive, which TakeFile
  // tests first, is the same number.
  return kMaxSetBytes;
}

// Reads the entries one by one; the caller keeps the result only when all went well.
class EntryReader {
 public:
  explicit EntryReader(archive* a) : a_(a) {}

  bool ReadAll(SetArchive& out, std::string& reason) {
    archive_entry* entry = nullptr;
    while (true) {
      const int rc = archive_read_next_header(a_, &entry);
      if (rc == ARCHIVE_EOF) break;
      // A warning still leaves an entry that can be read; ARCHIVE_FAILED and ARCHIVE_FATAL are
      // lower values and end the reading. A failure before any entry means the format was not
      // recognised, hence the two texts.
      if (rc < ARCHIVE_WARN) {
        reason = entries_ == 0 ? "it is not a zip or tar archive (" + ArchiveError(a_) + ")"
                               : "the archive is damaged or cut short (" + ArchiveError(a_) + ")";
        return false;
      }
      // Folders count as well, so an archive of nothing but folder entries is bounded too.
      if (++entries_ > kMaxSetEntries) {
        reason = "the archive holds more than " + std::to_string(kMaxSetEntries) + " entries";
        return false;
      }
      if (!TakeEntry(entry, out, reason)) return false;
    }
    // Reached by an archive that holds only folder entries, which TakeEntry accepts without adding
    // a file.
    if (out.files.empty()) {
      reason = "the archive holds no files";
      return false;
    }
    return true;
  }

 private:
  // The entry's name as UTF-8: as the archive has it when it is UTF-8 (a zip flags its UTF-8
  // names, and libarchive checks those), else decoded from code page 437 for a zip, else
  // refused.
  bool EntryName(archive_entry* entry, std::string& path, std::string& reason) {
    const char* raw = archive_entry_pathname(entry);
    if (raw == nullptr) {
      reason = "an entry's name cannot be read as text (it is missing, or not in the encoding the archive gives)";
      return false;
    }
    path = raw;
    // The test comes before the look at the format, so a zip name that is valid UTF-8 is never
    // decoded from code page 437, flagged or not.
    if (IsUtf8(path)) return true;
    // The mask drops the bits that tell variants of one format apart. The format is known only
    // once a header was read, which is the case for each entry.
    if ((archive_format(a_) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP) {
      path = FromCodePage437(path);
      return true;
    }
    reason = "the name of the entry " + Quoted(path) + " is not UTF-8 text; pack the set again with UTF-8 names";
    return false;
  }

  bool TakeEntry(archive_entry* entry, SetArchive& out, std::string& reason) {
    std::string path;
    if (!EntryName(entry, path, reason)) return false;
    const std::string shown = Quoted(path);
    if (archive_entry_is_encrypted(entry)) {
      reason = "the entry " + shown + " is encrypted; a level set's archive holds its files as they are";
      return false;
    }
    // A hard link can carry the type of a regular file, so the type checks below would not catch
    // it.
    if (archive_entry_hardlink(entry) != nullptr) {
      reason = "the entry " + shown + " is a hard link";
      return false;
    }
    const mode_t type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) {
      reason = "the entry " + shown + " is a symbolic link";
      return false;
    }
    if (type != AE_IFREG && type != AE_IFDIR) {
      reason = "the entry " + shown + " is a device, a pipe or a socket, not a file";
      return false;
    }
    std::vector<std::string> parts;
    if (!SplitEntryPath(path, parts, reason)) return false;
    const bool folder = type == AE_IFDIR;
    if (parts.empty()) {
      if (folder) return true;  // the "." folder of a tar made inside the set's folder
      reason = "the entry " + shown + " has a path no set folder holds";
      return false;
    }
    // A folder may have one part and a file two: "Maze/" and "Maze/grid1.jpg" pass, "Maze/art/"
    // and "Maze/art/grid1.jpg" do not.
    if (parts.size() > (folder ? 1u : 2u)) {
      reason = "the entry " + shown + " lies deeper than one folder; a set's files lie together";
      return false;
    }
    // A file in a folder names that folder even when the archive has no entry for the folder
    // itself, so both cases go through TakeFolder.
    if (folder || parts.size() == 2) {
      if (!TakeFolder(parts.front(), out, reason)) return false;
      if (folder) return true;
    } else if (!out.folder.empty()) {
      // Catches a top-level file that follows a folder; TakeFolder catches the opposite order
      // through topLevelFiles_.
      reason = "the archive holds files both inside and outside the folder " + Quoted(out.folder);
      return false;
    } else {
      topLevelFiles_ = true;
    }
    return TakeFile(parts.back(), out, reason);
  }

  bool TakeFolder(const std::string& name, SetArchive& out, std::string& reason) {
    // The first folder sets the name, and later entries must match it byte for byte.
    if (out.folder == name) return true;
    if (!out.folder.empty() || topLevelFiles_) {
      reason = out.folder.empty()
                   ? "the archive holds files both inside and outside the folder " + Quoted(name)
                   : "the archive holds more than one folder (" + Quoted(out.folder) + " and " + Quoted(name) + ")";
      return false;
    }
    // A control character would not show in a list of sets, nor print plainly: the names the
    // installer makes from a set's own name (SafeSetFolderName) have none either.
    const bool controls = std::any_of(name.begin(), name.end(), [](char c) {
      // Without the cast, bytes above 0x7F would be negative where char is signed, and a UTF-8
      // name would count as having controls.
      const auto u = static_cast<unsigned char>(c);
      return u < 0x20 || u == 0x7F;
    });
    if (controls || !level::IsSetFolderName(name)) {
      reason = "the archive's folder " + Quoted(name) + " cannot name a level set";
      return false;
    }
    out.folder = name;
    return true;
  }

  bool TakeFile(const std::string& name, SetArchive& out, std::string& reason) {
    if (!level::IsSetFileName(name)) {
      reason = "the archive holds " + Quoted(name) + ", a kind of file a level set never holds";
      return false;
    }
    // Files are kept by bare name, so "grid1.jpg" and "./grid1.jpg" are the same file here, and a
    // second one would make the set ambiguous.
    if (!names_.insert(name).second) {
      reason = "the archive holds " + Quoted(name) + " twice";
      return false;
    }
    const std::size_t cap = FileCap(name);
    SetArchiveFile file{name, {}};
    std::array<char, 64 * 1024> block{};
    // Counts the bytes that come out, not the size an entry's header claims, and tests both limits
    // before a block is kept. A small archive that unpacks to a huge one is thus stopped within
    // one block of the limit.
    while (true) {
      const la_ssize_t got = archive_read_data(a_, block.data(), block.size());
      if (got == 0) break;
      if (got < 0) {
        reason = "the archive is damaged or cut short at " + Quoted(name) + " (" + ArchiveError(a_) + ")";
        return false;
      }
      const auto size = static_cast<std::size_t>(got);
      // Runs on over all files of the archive, while the cap below is for this file alone.
      total_ += size;
      if (total_ > kMaxSetBytes) {
        reason = "the archive unpacks to more than " + std::to_string(kMaxSetBytes / (1024 * 1024)) + " MB";
        return false;
      }
      if (file.bytes.size() + size > cap) {
        reason = Quoted(name) + " is larger than " + std::to_string(cap) + " bytes, more than the game reads";
        return false;
      }
      file.bytes.append(block.data(), size);
    }
    // Reached only at the end of the entry's data, so a file cut short is never added.
    out.files.push_back(std::move(file));
    return true;
  }

  // Borrowed: the handle in ReadSetArchive frees it and outlives this reader.
  archive* a_;
  int entries_ = 0;
  std::size_t total_ = 0;
  // Set by the first file that lies in no folder; from then on TakeFolder refuses any folder.
  bool topLevelFiles_ = false;
  std::set<std::string> names_;
};

}  // namespace

bool ReadSetArchive(std::string_view bytes, SetArchive& out, std::string& reason) {
  if (bytes.empty()) {
    reason = "it is empty, not an archive";
    return false;
  }
  // Names come out of libarchive in the locale's encoding: UTF-8 here, whatever the user's.
  const platform::ScopedUtf8Text utf8;
  ArchiveHandle a(archive_read_new());
  if (!a) {
    reason = "the archive reader cannot start";
    return false;
  }
  // Only what is enabled here is recognised; an archive of another kind fails at the open or at
  // the first header.
  archive_read_support_format_zip(a.get());
  archive_read_support_format_tar(a.get());
  archive_read_support_filter_gzip(a.get());
  // libarchive reads straight from bytes without a copy, so the memory has to stay valid until the
  // handle is freed at the end of this function.
  if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
    reason = "it is not a zip or tar archive (" + ArchiveError(a.get()) + ")";
    return false;
  }
  SetArchive read;
  if (!EntryReader(a.get()).ReadAll(read, reason)) return false;
  out = std::move(read);
  return true;
}

}  // namespace munchy::levelpack
