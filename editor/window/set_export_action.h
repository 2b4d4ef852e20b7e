#pragma once
// The editor's Export Set...: the set is the folder of the open picture; a save dialog asks for
// the .zip and a box says how it went. Called by the editor window (its Level menu) and by the
// set panel.

#include <QString>
#include <string>

class QWidget;

namespace munchy::editor::ui {

// The zip a set's folder exports to by default: beside the folder, named as it is ("/a/Caves/"
// gives "/a/Caves.zip").
QString DefaultExportPath(const std::string& setDir);

// Asks where to write the set in setDir (with a trailing "/") and writes it there, telling the
// user how it went in a box over parent. An empty setDir says to open a level first.
void ExportSetWithDialogs(QWidget* parent, const std::string& setDir);
// The export once the archive's place is known, and the box that says how it went: the number
// of files, or why not, and each file left out.
void ExportSetTo(QWidget* parent, const std::string& setDir, const QString& zip);

}  // namespace munchy::editor::ui
