#pragma once
// What the editor remembers between runs: the last picture folder, the recent level pictures
// and the zoom, and whether the set panel is wanted, in QSettings under the application's
// organisation and name. Used by the window and the zoom.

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
  // The zoom factor last chosen, 1 to 3; 1 when none was or the stored value is anything else.
  int Zoom() const;
  void SetZoom(int factor);
  // Whether the set panel shows beside the grid for a level of a set (View > Level Set Panel);
  // shown unless it was turned off.
  bool SetPanelWanted() const;
  void SetSetPanelWanted(bool wanted);

 private:
  QSettings settings_;
};

}  // namespace munchy::editor::ui
