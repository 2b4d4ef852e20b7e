// The hidden names of work in progress (a whole write's new file, a set being unpacked or moved
// aside): each made new, read back as the name it was made for, and no other name taken for one,
// since what reads them back removes what it takes for its own.

#include "platform/hidden_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using munchy::platform::HiddenName;
using munchy::platform::HiddenNameOwner;
using munchy::platform::kHiddenTagLength;

TEST(HiddenName, IsReadBackAsTheNameItWasMadeFor) {
  struct Case {
    const char* name;
    const char* mark;
  };
  const std::vector<Case> cases = {
      {"grid1.dat", ".tmp"},
      {"Caves", ".new-"},
      {"a.new-b", ".new-"},      // the mark inside the name
      {"H\u00F6hlen", ".old-"},  // UTF-8
      {"x", ".tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> drawn;
    for (int i = 0; i < 20; ++i) {
      const std::string hidden = HiddenName(c.name, c.mark);
      const std::string start = std::string(".") + c.name + c.mark;
      ASSERT_EQ(hidden.size(), start.size() + kHiddenTagLength);
      EXPECT_EQ(hidden.substr(0, start.size()), start);
      for (char letter : hidden.substr(start.size()))
        EXPECT_TRUE((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9')) << hidden;
      EXPECT_EQ(HiddenNameOwner(hidden, c.mark), std::string(c.name)) << hidden;
      drawn.insert(hidden);
    }
    EXPECT_EQ(drawn.size(), 20u) << "a name drawn twice";
  }
}

TEST(HiddenName, NoOtherNameIsTakenForOne) {
  const std::vector<const char*> others = {
      "",
      ".new-abcd1234",         // no name before the mark
      "Caves.new-abcd1234",    // not hidden
      ".Caves.new-abcd123",    // a tag too short
      ".Caves.new-abcd12345",  // too long
      ".Caves.new-ABCD1234",   // capitals
      ".Caves.new-abcd 234",   // a space
      ".Caves.new-abcd-234",
      ".Caves.old-abcd1234",  // another mark
      ".Caves.newabcd12345",
      ".Caves",
  };
  for (const char* other : others) {
    SCOPED_TRACE(other);
    EXPECT_EQ(HiddenNameOwner(other, ".new-"), std::nullopt);
  }
}

}  // namespace
