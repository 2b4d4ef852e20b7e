// Writes the set archive fuzz target's seeds into the folder named on the command line: good
// sets as zip, tar and gzipped tar, with a folder and at the top level, and archives the
// installer refuses (a path out of the folder, links, a pipe, a program, a short data file, a
// small picture, an encrypted entry, a folder name with a space at its end or a control
// character), and names in other encodings (a zip flagging UTF-8 names, rightly or not, a zip
// of code page 437 names, a latin-1 tar) and "./" paths, each a few kilobytes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "set_archive_maker.h"

using namespace munchy::testing;

namespace {

template <typename Entry>
std::vector<Entry> With(std::vector<Entry> entries, const Entry& more) {
  entries.push_back(more);
  return entries;
}

// The entries as "tar -cf set.tar ." writes them: each path after "./", and "./" itself first.
std::vector<ArchiveEntry> DotSlash(std::vector<ArchiveEntry> entries) {
  for (ArchiveEntry& entry : entries) entry.path = "./" + entry.path;
  entries.insert(entries.begin(), {"./", {}, ArchiveEntry::Folder, {}});
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out);
  const std::vector<ArchiveEntry> good = With(GoodSetEntries("Seed", 1, "Seed set"), {"Seed/tune.mod", "M.K.", ArchiveEntry::File, {}});
  std::string shortData = LevelDataBytes();
  shortData.resize(40);
  QImage small(16, 12, QImage::Format_RGB32);
  small.fill(Qt::darkGreen);
  QByteArray smallJpeg;
  QBuffer buffer(&smallJpeg);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPG");

  const std::vector<std::pair<std::string, std::string>> seeds = {
      {"good_folder.zip", MakeArchive(good)},
      {"good_top_level.zip", MakeArchive(GoodSetEntries("", 1, "Top set"))},
      {"good_folder.tar", MakeArchive(good, ArchiveFormat::Tar)},
      {"good_folder.tar.gz", MakeArchive(good, ArchiveFormat::TarGz)},
      {"slip.zip", MakeArchive(With(good, {"Seed/../grid2.dat", "x", ArchiveEntry::File, {}}))},
      {"symlink.zip", MakeArchive(With(good, {"Seed/grid2.dat", {}, ArchiveEntry::Symlink, "/etc/passwd"}))},
      {"hardlink.tar", MakeArchive(With(good, {"Seed/grid2.dat", {}, ArchiveEntry::Hardlink, "Seed/grid1.dat"}), ArchiveFormat::Tar)},
      {"fifo.tar", MakeArchive(With(good, {"Seed/grid2.dat", {}, ArchiveEntry::Fifo, {}}), ArchiveFormat::Tar)},
      {"program.zip", MakeArchive(With(good, {"Seed/run.sh", "#!/bin/sh\n", ArchiveEntry::File, {}}))},
      {"nested.zip", MakeArchive(With(good, {"Seed/more/grid2.dat", LevelDataBytes(), ArchiveEntry::File, {}}))},
      {"short_data.zip", MakeArchive(With(good, {"Seed/grid2.dat", shortData, ArchiveEntry::File, {}}))},
      {"small_picture.zip", MakeArchive(With(good, {"Seed/grid2.jpg", smallJpeg.toStdString(), ArchiveEntry::File, {}}))},
      {"encrypted.zip", MakeRawZip(With(RawZipEntries(good, 0), RawZipEntry{"Seed/grid2.dat", std::string(12, 'k') + LevelDataBytes(), 0x0001, false}))},
      {"utf8_flagged.zip", MakeRawZip(RawZipEntries(GoodSetEntries("Grotte M\u00FCll", 1), 0x0800))},
      {"utf8_flagged_bad.zip", MakeRawZip(RawZipEntries(GoodSetEntries("H\xF6hlen", 1), 0x0800))},
      {"code_page_437.zip", MakeRawZip(RawZipEntries(GoodSetEntries("H\x94hlen", 1), 0))},
      {"dot_slash.tar", MakeArchive(DotSlash(GoodSetEntries("", 1, "Dotted")), ArchiveFormat::Tar)},
      {"latin1.tar", MakeArchive(GoodSetEntries("H\xF6hlen", 1), ArchiveFormat::Tar)},
      {"space_folder.zip", MakeArchive(GoodSetEntries("Seed ", 1))},
      {"escape_folder.tar", MakeArchive(GoodSetEntries("Seed\x1b[2J", 1), ArchiveFormat::Tar)},
  };
  for (const auto& [name, bytes] : seeds) std::ofstream(out / name, std::ios::binary) << bytes;
  std::printf("%zu seeds in %s\n", seeds.size(), out.c_str());
  return 0;
}
