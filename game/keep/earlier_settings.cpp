#include "game/keep/earlier_settings.h"

#include <filesystem>
#include <system_error>

#include "level/printable.h"
#include "platform/file_io.h"

namespace munchy::game::keep {

namespace {

namespace fs = std::filesystem;

// True when anything lies at path, a link (followed or not) included, or when it cannot be
// looked at: a place that is not plainly free is never written.
bool Taken(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

std::string TakeEarlierSettings(const QString& earlier, const QString& now, const platform::FileWriteCalls& calls) {
  const std::string from = earlier.toStdString();
  const std::string to = now.toStdString();
  if (Taken(to) || !Taken(from)) return {};
  const std::string shownFrom = level::EscapeControls(from);
  const auto refused = [&](const std::string& why) {
    return "the settings of " + shownFrom + " cannot be taken into " + level::EscapeControls(to) + " (" +
           level::EscapeControls(why) + "); the game starts from its defaults and leaves that file as it is";
  };

  std::string bytes, reason;
  if (platform::ReadCappedFileNoLink(from, kEarlierSettingsCap, bytes, reason) != platform::FileFault::None)
    return refused(reason);
  const fs::path folder = fs::path(to).parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return refused("cannot make the folder " + folder.string() + ": " + ec.message());
  std::string error;
  if (!platform::WriteFileWholeNoReplace(to, bytes, error, calls)) {
    // Another copy of the game took them first, or wrote settings of its own: those stand.
    if (Taken(to)) return {};
    return refused(error);
  }
  return "the settings of " + shownFrom + " are taken into " + level::EscapeControls(to) +
         ", where the game keeps them from now on; " + shownFrom + " is left as it is";
}

}  // namespace munchy::game::keep
