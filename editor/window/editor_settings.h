#pragma once
// What the editor remembers between runs: the last picture folder and the recent level
// pictures, in QSettings under the application's organisation and name. Used by the window.

#include <QSettings>
#include <QStringList>

namespace munchy::editor::ui {

class EditorSettings {
 public:
  static constexpr int kMaxRecent = 5;

  QString LastPictureFolder() const;
  // The recent pictures, newest first, those that no longer exist left out.
  QStringList RecentPictures() const;
  // Puts a picture first in the recent list and remembers its folder.
  void Remember(const QString& picturePath);

 private:
  QSettings settings_;
};

}  // namespace munchy::editor::ui
