// The checks a stranger's set passes before it is installed, on the pictures it carries: a
// progressive picture is taken, and a picture whose decoding would cost past the picture
// budget (thousands of scans, a frame of billions of pixels) is refused by name before it is
// decoded.

#include <gtest/gtest.h>

#include <string>

#include "jpeg_scans.h"
#include "levelpack/set_contents.h"
#include "platform/picture.h"
#include "set_archive_maker.h"

using namespace munchy::levelpack;
using namespace munchy::testing;

namespace {

// A set of three levels in a folder "Mine", level 2's picture given.
SetArchive SetWithPicture(const std::string& picture) {
  SetArchive archive;
  archive.folder = "Mine";
  for (int n = 1; n <= 3; ++n) {
    const std::string base = "grid" + std::to_string(n);
    archive.files.push_back({base + ".jpg", n == 2 ? picture : LevelPictureBytes(n)});
    archive.files.push_back({base + ".dat", LevelDataBytes()});
  }
  return archive;
}

// The bytes with the frame header's height and width replaced.
std::string Framed(std::string jpeg, unsigned width, unsigned height) {
  const size_t frame = jpeg.find("\xFF\xC2");
  if (frame == std::string::npos) return {};
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

TEST(SetContents, PicturesPastTheBudgetAreRefusedByName) {
  const std::string progressive = EncodeJpeg(DetailedPicture(640, 447), true);
  ASSERT_GT(CountScanMarkers(progressive), 1);
  struct Case {
    const char* name;
    std::string picture;
    bool taken;
    std::string reason;
  };
  const Case cases[] = {
      {"a progressive picture", progressive, true, ""},
      {"its last scan repeated 2,000 times", RepeatLastScan(progressive, 2000), false,
       "\"grid2.jpg\" cannot be read as a picture (picture is stored in more than 64 scans, more than this program "
       "reads)"},
      {"a frame of 40000 x 30000", Framed(progressive, 40000, 30000), false,
       "\"grid2.jpg\" cannot be read as a picture (picture has more pixels than 2048 x 2048, more than this program "
       "reads)"},
      {"a baseline picture of another size", EncodeJpeg(DetailedPicture(320, 200), false), false,
       "\"grid2.jpg\" is 320 x 200; a level's picture is 640 x 447"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.picture.empty());
    std::string folder = "untouched", reason;
    EXPECT_EQ(CheckSetContents(SetWithPicture(c.picture), folder, reason), c.taken);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(folder, c.taken ? "Mine" : "untouched");
  }
}

}  // namespace
