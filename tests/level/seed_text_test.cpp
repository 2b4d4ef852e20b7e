// ParseSeed: the seed of the game's --seed, MunED's --generate, --generate-set --seed and the
// Generate Maze... dialog, digits only from 0 to 4294967295.

#include "level/seed_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace munchy::level {
namespace {

// Every text is either taken whole or gives nullopt; a good start such as the 42 of "42.0" is not
// enough.
TEST(ParseSeed, TakesDigitsOnlyFromZeroTo32Bits) {
  struct Case {
    const char* why;
    std::string text;
    std::optional<std::uint32_t> seed;
  };
  // Length and value are separate limits. 4294967295 is 2^32 - 1 and passes; 4294967296 has as
  // many digits and fails by its value; 00000000042 fails for its eleven digits though its value
  // would fit.
  const Case cases[] = {
      {"zero", "0", 0u},
      {"a plain seed", "42", 42u},
      {"leading zeros are digits", "0042", 42u},
      {"ten digits of the largest", "4294967295", 4294967295u},
      {"ten zeros", "0000000000", 0u},
      {"one past 32 bits", "4294967296", std::nullopt},
      {"eleven digits, though small", "00000000042", std::nullopt},
      {"far past 64 bits", "99999999999999999999999", std::nullopt},
      {"empty", "", std::nullopt},
      {"a space before", " 42", std::nullopt},
      {"a space after", "42 ", std::nullopt},
      {"a tab", "\t42", std::nullopt},
      {"a plus sign", "+42", std::nullopt},
      {"a minus sign", "-1", std::nullopt},
      {"a base prefix", "0x2A", std::nullopt},
      {"a decimal point", "42.0", std::nullopt},
      {"an exponent", "4e2", std::nullopt},
      {"a NUL inside", std::string("4\0" "2", 3), std::nullopt},
      {"Arabic-Indic digits (UTF-8)", "\xD9\xA4\xD9\xA2", std::nullopt},
      {"full-width digits (UTF-8)", "\xEF\xBC\x94\xEF\xBC\x92", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Comparing optionals checks presence and value at once, so a parsed 0 cannot pass for a
    // refusal.
    EXPECT_EQ(ParseSeed(c.text), c.seed);
  }
}

}  // namespace
}  // namespace munchy::level
