// Finding a program's data beside it or in its installed share folder.

#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace munchy::platform {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(const fs::path& dir) {
  std::string s = dir.string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// The real path of p when it exists; p made absolute and tidied otherwise.
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  fs::path real = fs::canonical(p, ec);
  if (!ec) return real;
  real = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p.lexically_normal() : real;
}

bool Holds(const fs::path& dir, const std::string& probe) {
  std::error_code ec;
  return fs::exists(dir / probe, ec);
}

}  // namespace

std::string ProgramDirOf(const std::string& programPath) {
  if (programPath.empty()) return {};
  std::error_code ec;
  const fs::path real = fs::canonical(programPath, ec);
  if (ec) return {};
  return WithSlash(real.parent_path());
}

std::string FindDataDir(const std::string& programDir, const std::string& probe, std::string& error) {
  const fs::path beside = Resolved(programDir.empty() ? fs::path(".") : fs::path(programDir));
  if (Holds(beside, probe)) return WithSlash(beside);
  const fs::path installed = Resolved(beside / kInstalledDataDir);
  if (Holds(installed, probe)) return WithSlash(installed);
  error = "\"" + probe + "\" is neither beside the program in " + WithSlash(beside) + " nor in " +
          WithSlash(installed) + ".";
  return {};
}

}  // namespace munchy::platform
