/*
 * Keeps the editor's choices in QSettings and checks them when they are read, not when they are
 * written. A vanished file or an odd value therefore stays stored but is not handed out.
 */
#include "editor/window/editor_settings.h"

#include <QFileInfo>

namespace munchy::editor::ui {

QString EditorSettings::LastPictureFolder() const {
  const QString folder = settings_.value("LastPictureFolder").toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QStringList EditorSettings::RecentPictures() const {
  QStringList recent;
  for (const QString& path : settings_.value("RecentPictures").toStringList())
    if (QFileInfo(path).isFile()) recent.append(path);
  return recent;
}

// Starts from the stored list, not from RecentPictures(), so a picture that is missing for now is
// not dropped for that reason. Remembering b when a, b, c are stored gives b, a, c.
void EditorSettings::Remember(const QString& picturePath) {
  QStringList recent = settings_.value("RecentPictures").toStringList();
  recent.removeAll(picturePath);
  recent.prepend(picturePath);
  while (recent.size() > kMaxRecent) recent.removeLast();
  settings_.setValue("RecentPictures", recent);
  QString folder = QFileInfo(picturePath).absolutePath();
  // The root folder already ends with "/" and must not get a second one.
  if (!folder.endsWith('/')) folder += '/';
  settings_.setValue("LastPictureFolder", folder);
}

int EditorSettings::Zoom() const {
  bool ok = false;
  const int factor = settings_.value("Zoom").toInt(&ok);
  return ok && factor >= 1 && factor <= 3 ? factor : 1;
}

// Stored unchecked: a factor of 4 would be read back by Zoom() as 1.
void EditorSettings::SetZoom(int factor) { settings_.setValue("Zoom", factor); }

bool EditorSettings::SetPanelWanted() const {
  // Only "false", "0" or an empty value turn it off: anything else read back keeps the panel.
  return settings_.value("ShowSetPanel", true).toBool();
}

void EditorSettings::SetSetPanelWanted(bool wanted) { settings_.setValue("ShowSetPanel", wanted); }

}  // namespace munchy::editor::ui
