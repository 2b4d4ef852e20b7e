// The picture named on the editor's command line: made absolute, one at most.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/picture_argument.h"

using namespace munchy::editor;

namespace {

TEST(PictureArgument, TakesOnePictureAndMakesItAbsolute) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string picture;
  };
  // A relative name is resolved against the folder passed in, with "." and ".." folded away. A
  // file URL becomes a path with %20 decoded, an argument starting with "--" is passed over, and
  // two pictures are refused.
  const std::vector<Case> cases = {
      {{}, true, ""},
      {{"/data/levels/grid1.jpg"}, true, "/data/levels/grid1.jpg"},
      {{"grid1.jpg"}, true, "/home/ann/grid1.jpg"},
      {{"../sets/caves/grid2.jpg"}, true, "/home/sets/caves/grid2.jpg"},
      {{"./my level.jpg"}, true, "/home/ann/my level.jpg"},
      {{"file:///data/my%20level.jpg"}, true, "/data/my level.jpg"},
      {{"--some-option", "grid1.jpg"}, true, "/home/ann/grid1.jpg"},
      {{"a.jpg", "b.jpg"}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("no arguments") : c.args.front());
    // The old text shows that the call clears the picture both when none is named and when it
    // refuses.
    std::string picture = "left over", error;
    EXPECT_EQ(PictureArgument(c.args, "/home/ann", picture, error), c.ok);
    EXPECT_EQ(picture, c.picture);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
}

}  // namespace
