#pragma once
// What the editor's command rules need from their window (dialogs, message boxes, questions, grid
// repaints, picture files): implemented over Qt by the editor window, by a recorder in the tests.

#include <optional>
#include <string>

#include "level/level_file.h"
#include "maze/maze_generator.h"
#include "platform/bitmap.h"

namespace munchy::editor {

// What Level > Generate Maze... asks for: the seed and the options of the maze, and whether a
// picture is drawn from it.
struct MazeChoice {
  std::uint32_t seed = 0;
  maze::MazeOptions options;
  // The theme of a picture drawn from the new grid at once (Picture from Grid), if wanted.
  std::optional<int> pictureTheme;
};

class EditorHost {
 public:
  enum class Answer { Save, Discard, Cancel };

  virtual ~EditorHost() = default;

  // The picture chooser ("Select Level File.."), starting in folder. Nothing when cancelled.
  virtual std::optional<std::string> ChoosePicture(const std::string& folder) = 0;
  // The data-file chooser ("Save Level Data..."); a name typed without extension gets ".dat".
  virtual std::optional<std::string> ChooseDataFile(const std::string& folder) = 0;
  // The music chooser; returns the chosen file's full path.
  virtual std::optional<std::string> ChooseMusic(const std::string& folder) = 0;
  virtual std::optional<platform::Pixel> ChooseColour(platform::Pixel start) = 0;
  // Where a picture drawn from the grid goes, and in which colour theme.
  virtual std::optional<std::string> ChooseNewPicture(const std::string& folder) = 0;
  virtual std::optional<int> ChooseTheme() = 0;
  // The seed and options of a generated maze (Level > Generate Maze...). Nothing when cancelled.
  virtual std::optional<MazeChoice> ChooseMaze() = 0;

  // A plain message box and an error box; both return when the designer closes them.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
  // The level checker's findings, one a line.
  virtual void ShowProblems(const std::string& text) = 0;
  // Save / Discard / Cancel for a document that changed.
  virtual Answer AskSaveChanges() = 0;
  // True when the designer agrees to replace the existing file at path.
  virtual bool AskOverwrite(const std::string& path) = 0;

  virtual void SetGridEnabled(bool enabled) = 0;
  virtual bool GridEnabled() const = 0;
  // Repaint the whole grid at once.
  virtual void RepaintGrid() = 0;
  // The document, the tool or the arrow colour changed: caption, swatch, menus follow.
  virtual void StateChanged() = 0;

  // Reads a JPEG level picture; on failure false and a reason in plain words.
  virtual bool LoadPicture(const std::string& path, platform::Bitmap& out, std::string& error) = 0;
  // Draws a 640 x 447 picture of the rows in a theme and writes it as a JPEG at path.
  virtual bool WriteLevelPicture(const level::LevelRows& rows, int theme, const std::string& path,
                                 std::string& error) = 0;
  // Starts the game on the level whose picture is at picturePath, beside the editor.
  virtual bool StartGame(const std::string& picturePath, std::string& error) = 0;
};

}  // namespace munchy::editor
