#pragma once
// Checks over a recording host's log of calls (one short line a call: the game's RecordingHost
// and RecordingAudio, the editor's recording hosts). A test compares a whole log line by line
// only where the order of every call is the rule; elsewhere it says what matters with these:
// the few lines that must come in their order, the lines that must never come, whether one came
// and how often. A wanted line ending in "*" matches every line that starts with the rest.
// Used by the rules, editor and window tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace munchy::testing {

// True when line is wanted: the same text, or, for a wanted line ending in "*", its start.
inline bool LineMatches(const std::string& line, const std::string& wanted) {
  if (!wanted.empty() && wanted.back() == '*')
    return line.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0;
  return line == wanted;
}

inline std::string ShownLog(const std::vector<std::string>& log) {
  std::string all;
  for (const auto& l : log) all += "\n  " + l;
  return all.empty() ? " (empty)" : all;
}

// How many lines of log match line.
inline int CountLines(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const std::string& l) { return LineMatches(l, line); }));
}

// True when some line of log matches line.
inline bool Logged(const std::vector<std::string>& log, const std::string& line) { return CountLines(log, line) > 0; }

// Every line of wanted appears in log in this order; other lines may come between.
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& log, const std::vector<std::string>& wanted) {
  std::size_t at = 0;
  for (const auto& w : wanted) {
    while (at < log.size() && !LineMatches(log[at], w)) ++at;
    if (at == log.size())
      return ::testing::AssertionFailure() << "\"" << w << "\" missing or out of order; log:" << ShownLog(log);
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// No line of log matches any of unwanted.
inline ::testing::AssertionResult NoneOf(const std::vector<std::string>& log,
                                         const std::vector<std::string>& unwanted) {
  for (const auto& u : unwanted)
    if (Logged(log, u)) return ::testing::AssertionFailure() << "\"" << u << "\" came; log:" << ShownLog(log);
  return ::testing::AssertionSuccess();
}

}  // namespace munchy::testing
