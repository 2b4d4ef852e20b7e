#pragma once
// Archives made in the tests (zip, or tar plain or gzipped), with entries of any kind a
// stranger's archive may hold, zips written byte by byte for names in any encoding, and the bytes of a good level picture and data file. Used by the
// level set installer and export tests, the benchmark and the archive fuzz seeds' generator.

#include <archive.h>
#include <archive_entry.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace munchy::testing {

struct ArchiveEntry {
  enum Kind { File, Folder, Symlink, Hardlink, Fifo, Device };
  std::string path;
  std::string bytes;
  Kind kind = File;
  std::string target;  // what a link points to
};

enum class ArchiveFormat { Zip, Tar, TarGz };

// The archive's bytes; a zip keeps every entry as a zip can (libarchive's zip writer refuses
// pipes and devices, so those need a tar).
inline std::string MakeArchive(const std::vector<ArchiveEntry>& entries, ArchiveFormat format = ArchiveFormat::Zip) {
  struct Free {
    void operator()(archive* a) const { archive_write_free(a); }
  };
  std::unique_ptr<archive, Free> w(archive_write_new());
  if (format == ArchiveFormat::Zip) {
    archive_write_set_format_zip(w.get());
  } else {
    archive_write_set_format_pax_restricted(w.get());
    if (format == ArchiveFormat::TarGz) archive_write_add_filter_gzip(w.get());
  }
  archive_write_set_bytes_in_last_block(w.get(), 1);
  std::string bytes;
  auto append = [](archive*, void* data, const void* buffer, size_t length) -> la_ssize_t {
    static_cast<std::string*>(data)->append(static_cast<const char*>(buffer), length);
    return static_cast<la_ssize_t>(length);
  };
  archive_write_open(w.get(), &bytes, nullptr, append, nullptr);
  for (const ArchiveEntry& entry : entries) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, entry.path.c_str());
    archive_entry_set_perm(e, 0644);
    archive_entry_set_mtime(e, 1700000000, 0);
    switch (entry.kind) {
      case ArchiveEntry::File: archive_entry_set_filetype(e, AE_IFREG); break;
      case ArchiveEntry::Folder: archive_entry_set_filetype(e, AE_IFDIR); break;
      case ArchiveEntry::Symlink:
        archive_entry_set_filetype(e, AE_IFLNK);
        archive_entry_set_symlink(e, entry.target.c_str());
        break;
      case ArchiveEntry::Hardlink:
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_hardlink(e, entry.target.c_str());
        break;
      case ArchiveEntry::Fifo: archive_entry_set_filetype(e, AE_IFIFO); break;
      case ArchiveEntry::Device:
        archive_entry_set_filetype(e, AE_IFCHR);
        archive_entry_set_rdev(e, 0x0103);
        break;
    }
    archive_entry_set_size(e, static_cast<la_int64_t>(entry.bytes.size()));
    if (archive_write_header(w.get(), e) == ARCHIVE_OK && !entry.bytes.empty())
      archive_write_data(w.get(), entry.bytes.data(), entry.bytes.size());
    archive_entry_free(e);
  }
  archive_write_close(w.get());
  return bytes;
}

// One entry of a zip written byte by byte: its name exactly as stored, its general-purpose flags
// (0x0800: the name is UTF-8; 0x0001: the entry is encrypted) and, for a file, its bytes.
struct RawZipEntry {
  std::string name;
  std::string bytes;
  unsigned flags = 0;
  bool folder = false;
};

// A zip of stored entries written without libarchive, so that a test controls the name bytes and
// flags a stranger's zip tool may write (Python's zipfile flags UTF-8 names; a zip from Windows
// holds code page 437 names and no flag).
inline std::string MakeRawZip(const std::vector<RawZipEntry>& entries) {
  auto crc32 = [](const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
      crc ^= static_cast<unsigned char>(c);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
  };
  auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  std::string zip, central;
  for (const RawZipEntry& entry : entries) {
    const auto offset = static_cast<std::uint32_t>(zip.size());
    const std::uint32_t crc = crc32(entry.bytes);
    const auto size = static_cast<std::uint32_t>(entry.bytes.size());
    const auto nameLength = static_cast<std::uint32_t>(entry.name.size());
    put(zip, 0x04034b50u, 4);
    put(zip, 20, 2);
    put(zip, entry.flags, 2);
    put(zip, 0, 2);       // stored
    put(zip, 0, 2);       // time
    put(zip, 0x21, 2);    // 1 January 1980
    put(zip, crc, 4);
    put(zip, size, 4);
    put(zip, size, 4);
    put(zip, nameLength, 2);
    put(zip, 0, 2);
    zip += entry.name + entry.bytes;
    put(central, 0x02014b50u, 4);
    put(central, 0x0314, 2);  // made on Unix
    put(central, 20, 2);
    put(central, entry.flags, 2);
    put(central, 0, 2);
    put(central, 0, 2);
    put(central, 0x21, 2);
    put(central, crc, 4);
    put(central, size, 4);
    put(central, size, 4);
    put(central, nameLength, 2);
    put(central, 0, 2);  // extra
    put(central, 0, 2);  // comment
    put(central, 0, 2);  // disk
    put(central, 0, 2);  // internal attributes
    put(central, entry.folder ? (040755u << 16) | 0x10u : 0100644u << 16, 4);
    put(central, offset, 4);
    central += entry.name;
  }
  const auto centralOffset = static_cast<std::uint32_t>(zip.size());
  zip += central;
  put(zip, 0x06054b50u, 4);
  put(zip, 0, 2);
  put(zip, 0, 2);
  put(zip, static_cast<std::uint32_t>(entries.size()), 2);
  put(zip, static_cast<std::uint32_t>(entries.size()), 2);
  put(zip, static_cast<std::uint32_t>(central.size()), 4);
  put(zip, centralOffset, 4);
  put(zip, 0, 2);
  return zip;
}

// The entries of GoodSetEntries as raw zip entries, every one with flags.
inline std::vector<RawZipEntry> RawZipEntries(const std::vector<ArchiveEntry>& entries, unsigned flags) {
  std::vector<RawZipEntry> raw;
  for (const ArchiveEntry& entry : entries) raw.push_back({entry.path, entry.bytes, flags, entry.kind == ArchiveEntry::Folder});
  return raw;
}

// A 640 x 447 JPEG of one colour, different for each shade.
inline std::string LevelPictureBytes(int shade = 0) {
  QImage image(640, 447, QImage::Format_RGB32);
  image.fill(QColor::fromHsv((shade * 37) % 360, 200, 160));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 80);
  return bytes.toStdString();
}

// A data file as the editor writes it: a music line and 13 rows of 19 cells.
inline std::string LevelDataBytes(const std::string& music = "worn_all.mod") {
  std::string bytes = music + "\r\n";
  for (int r = 0; r < 13; ++r) bytes += (r == 1 ? "0666666666666666660" : "0000000000000000000") + std::string("\r\n");
  return bytes;
}

// The entries of a good set of levels pairs under folder ("" for the top level), each with its
// own picture; a set.txt naming the set when named is not empty.
inline std::vector<ArchiveEntry> GoodSetEntries(const std::string& folder, int levels, const std::string& named = "") {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  std::vector<ArchiveEntry> entries;
  if (!folder.empty()) entries.push_back({prefix, {}, ArchiveEntry::Folder, {}});
  for (int n = 1; n <= levels; ++n) {
    entries.push_back({prefix + "grid" + std::to_string(n) + ".jpg", LevelPictureBytes(n), ArchiveEntry::File, {}});
    entries.push_back({prefix + "grid" + std::to_string(n) + ".dat", LevelDataBytes(), ArchiveEntry::File, {}});
  }
  if (!named.empty())
    entries.push_back({prefix + "set.txt", "name=" + named + "\nauthor=Tester\ntext=Made in a test\n", ArchiveEntry::File, {}});
  return entries;
}

}  // namespace munchy::testing
