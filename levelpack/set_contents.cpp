/*
 * Decides whether an unpacked set may be installed and which folder it goes to. CheckSetContents
 * settles the folder name first, then hands each level file to the picture or the data check and
 * stops at the first failure with its reason. SafeSetFolderName also serves the exporter, so a
 * name taken from a set's description is made safe the same way on both sides.
 */
#include "levelpack/set_contents.h"

#include <map>

#include "level/cells.h"
#include "level/level_file.h"
#include "level/set_folder.h"
#include "platform/bitmap.h"
#include "platform/picture.h"

namespace munchy::levelpack {

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

bool CheckPicture(const SetArchiveFile& file, std::string& reason) {
  // The JPEG start bytes are compared before decoding, so a picture in another format is refused
  // whatever the decoder can read.
  if (file.bytes.size() < 3 || file.bytes.compare(0, 3, "\xFF\xD8\xFF") != 0) {
    reason = Quoted(file.name) + " is not a JPEG picture";
    return false;
  }
  platform::Bitmap picture;
  std::string error;
  if (!platform::DecodePicture(file.bytes, picture, error)) {
    reason = Quoted(file.name) + " cannot be read as a picture (" + error + ")";
    return false;
  }
  if (picture.Width() != level::kPictureWidth || picture.Height() != level::kPictureHeight) {
    reason = Quoted(file.name) + " is " + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) +
             "; a level's picture is " + std::to_string(level::kPictureWidth) + " x " +
             std::to_string(level::kPictureHeight);
    return false;
  }
  return true;
}

bool CheckDataFile(const SetArchiveFile& file, std::string& reason) {
  std::string music, why;
  level::LevelRows rows;
  int pills = 0;
  // Whether the tune is there is the game's business when it plays: any name reads here.
  const level::MusicFileExists anyTune = [](const std::string&) { return true; };
  if (!level::ParseLevelData(file.bytes, anyTune, music, rows, pills, why)) {
    reason = Quoted(file.name) + ": " + why;
    return false;
  }
  return true;
}

// Takes the folder name from the archive's folder or its description.
bool FolderNameOf(const SetArchive& archive, std::string& folderName, std::string& reason) {
  if (!archive.folder.empty()) {
    folderName = archive.folder;
  } else {
    level::SetDescription description;
    bool described = false;
    for (const SetArchiveFile& file : archive.files)
      if (file.name == level::kSetDescriptionFile) described = level::ParseSetDescription(file.bytes, description);
    if (!described) {
      reason = "the archive does not name its set: its files lie in no folder and it has no readable " +
               Quoted(level::kSetDescriptionFile);
      return false;
    }
    folderName = SafeSetFolderName(description.name);
    // A name made safe can still be unusable: one of dots alone comes back empty, so the result is
    // tested too.
    if (!level::IsSetFolderName(folderName)) {
      reason = "the set's name " + Quoted(description.name) + " cannot name a folder";
      return false;
    }
  }
  if (folderName == level::kShippedSetName) {
    reason = "the name " + Quoted(folderName) + " belongs to the game's own levels";
    return false;
  }
  return true;
}

}  // namespace

std::string SafeSetFolderName(std::string_view name) {
  std::string safe;
  for (char c : name) {
    // Without the cast, a platform with signed char would see UTF-8 bytes from 0x80 up as
    // negative, below 0x20, and turn them into "_".
    const auto u = static_cast<unsigned char>(c);
    safe.push_back(c == '/' || c == '\\' || u < 0x20 || u == 0x7F ? '_' : c);
  }
  // Replacing comes before trimming: "../a" is ".._a" by now and loses its dots to end as "_a".
  const size_t first = safe.find_first_not_of(" .");
  safe.erase(0, first == std::string::npos ? safe.size() : first);
  while (!safe.empty() && safe.back() == ' ') safe.pop_back();
  if (safe.size() > 64) {
    // With 63 ASCII bytes and then a two-byte character, byte 64 is a continuation byte, so cut
    // steps back to 63.
    size_t cut = 64;
    // Never cut a UTF-8 character in two: back up to the start of the one at the cut.
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
    safe.resize(cut);
    while (!safe.empty() && safe.back() == ' ') safe.pop_back();
  }
  return safe;
}

bool CheckSetContents(const SetArchive& archive, std::string& folderName, std::string& reason) {
  std::string name;
  if (!FolderNameOf(archive, name, reason)) return false;
  std::map<int, int> pairs;  // level number -> files of its pair present
  for (const SetArchiveFile& file : archive.files) {
    bool picture = false;
    const int n = level::LevelNumberOf(file.name, picture);
    if (n == 0) continue;
    ++pairs[n];
    if (picture ? !CheckPicture(file, reason) : !CheckDataFile(file, reason)) return false;
  }
  // Names in an archive are unique, so 2 means that picture and data file both came; pairs[1] is 0
  // when neither did. Other levels are not held to a full pair.
  if (pairs[1] != 2) {
    reason = "the archive holds no level 1 (\"grid1.jpg\" with \"grid1.dat\")";
    return false;
  }
  // Set last, so a refusal leaves the caller's folderName as it was.
  folderName = name;
  return true;
}

}  // namespace munchy::levelpack
