/*
 * Picks the single picture path out of the command line's arguments and makes it absolute by text
 * alone, without looking at the disk.
 */
#include "editor/document/picture_argument.h"

#include <QCoreApplication>
#include <QUrl>
#include <filesystem>

namespace munchy::editor {

bool PictureArgument(const std::vector<std::string>& args, const std::string& currentDir, std::string& picture,
                     std::string& error) {
  std::vector<std::string> named;
  for (const std::string& arg : args)
    if (!arg.empty() && arg.front() != '-') named.push_back(arg);
  // Cleared before either early return, so no old path is left when none or several are named.
  picture.clear();
  if (named.empty()) return true;
  if (named.size() > 1) {
    error = QCoreApplication::translate("PictureArgument",
                                        "the editor opens one level at a time; name one picture (%n were named)",
                                        nullptr, static_cast<int>(named.size()))
                .toStdString();
    return false;
  }
  std::string path = named.front();
  if (path.rfind("file://", 0) == 0) path = QUrl(QString::fromStdString(path)).toLocalFile().toStdString();
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(currentDir) / p;
  // Folds "." and ".." away: "../b/x.jpg" against "/home/a" gives "/home/b/x.jpg"; symbolic links
  // are not resolved.
  picture = p.lexically_normal().string();
  return true;
}

}  // namespace munchy::editor
