// The level set installer's archive handling over fuzzed archive bytes: reading the archive and
// checking its files either gives a set the installer may write (a folder name a set folder may
// have, in UTF-8, at most 1,000 entries and 64 MB, only names a set holds, none twice, a level 1
// pair), or a plain reason with the results left as they were; never a crash.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "level/printable.h"
#include "level/set_folder.h"
#include "levelpack/set_archive_reader.h"
#include "levelpack/set_contents.h"

using namespace munchy::levelpack;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SetArchive archive;
  archive.folder = "untouched";
  std::string reason;
  if (!ReadSetArchive(bytes, archive, reason)) {
    FUZZ_CHECK(!reason.empty());
    FUZZ_CHECK(archive.folder == "untouched" && archive.files.empty());
    return 0;
  }
  FUZZ_CHECK(!archive.files.empty() && archive.files.size() <= static_cast<std::size_t>(kMaxSetEntries));
  FUZZ_CHECK(archive.folder.empty() || munchy::level::IsSetFolderName(archive.folder));
  // Names are UTF-8 whatever the archive's encoding: nothing in the folder's name needs escaping
  // but the C1 controls, which print as "\u0080" and so on.
  FUZZ_CHECK(munchy::level::EscapeControls(archive.folder).find("\\x") == std::string::npos);
  std::set<std::string> names;
  std::size_t total = 0;
  for (const SetArchiveFile& file : archive.files) {
    FUZZ_CHECK(munchy::level::IsSetFileName(file.name));
    FUZZ_CHECK(names.insert(file.name).second);
    total += file.bytes.size();
  }
  FUZZ_CHECK(total <= kMaxSetBytes);

  std::string folder = "untouched", why;
  if (CheckSetContents(archive, folder, why)) {
    FUZZ_CHECK(munchy::level::IsSetFolderName(folder) && folder != munchy::level::kShippedSetName);
    FUZZ_CHECK(archive.folder.empty() || folder == archive.folder);
    FUZZ_CHECK(names.count("grid1.jpg") == 1 && names.count("grid1.dat") == 1);
  } else {
    FUZZ_CHECK(!why.empty() && folder == "untouched");
  }
  return 0;
}
