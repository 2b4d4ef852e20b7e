#pragma once
// The editor's actions and their rules (File, Select Music, Image, Edit and Level items, the
// stroke every drawing tool holds and its undo step, the arrow colour), run on the document
// through an EditorHost: the window's and the tests'.

#include <QCoreApplication>
#include <QUndoStack>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/editor_document.h"
#include "editor/document/editor_host.h"
#include "editor/document/tile_set.h"
#include "level/checker.h"

namespace munchy::editor {

// In English; the boxes show them translated (context EditorActions).
inline constexpr const char* kWrongSizeMessage = QT_TRANSLATE_NOOP("EditorActions",
                                                                   "Error: Image must be 640x447 pixels in size!");
inline constexpr const char* kNoDataFileMessage = QT_TRANSLATE_NOOP(
    "EditorActions", "A valid datafile does not exist so one was created!");
inline constexpr const char* kSavedMessage = QT_TRANSLATE_NOOP("EditorActions", "File Saved!");
inline constexpr const char* kBadColourMessage = QT_TRANSLATE_NOOP(
    "EditorActions", "Sorry this colour cannot be used for the arrow color");

// What follows the level beside its document: the drawing session (a paste in flight) and the
// set around the level (its panel, the levels Add Level made). The commands tell each what they
// did to the level's files and ask each before the level closes; one registers itself with
// EditorActions::Watch and leaves with Unwatch.
class LevelWatcher {
 public:
  virtual ~LevelWatcher() = default;
  // Save, Save As, Close and Exit are about to write the level or ask about its changes: what
  // floats over the grid is put down first, so that it is saved or asked about, never lost.
  virtual void BeforeSettling() {}
  // A file of the level was written whole at path: its data file (Save, Save As) or its
  // picture (Picture from Grid).
  virtual void LevelWritten(const std::string& path) { (void)path; }
  // Close and Exit, once the level's own changes are settled: false keeps the level open.
  virtual bool MayLeave() { return true; }
};

class EditorActions {
  Q_DECLARE_TR_FUNCTIONS(EditorActions)

 public:
  // appDir ends with "/": the editor's own folder, where the dialogs start.
  EditorActions(EditorDocument& doc, EditorHost& host, TileSet& tiles, std::string appDir);

  void Watch(LevelWatcher& watcher);
  void Unwatch(LevelWatcher& watcher);

  void New();
  void Open();
  // Open of a picture already chosen (a recent document): the question, then as Open.
  void OpenPath(const std::string& picturePath);
  // Reads the picture and its data file into the document; false, with the document as it
  // was, when anything fails.
  bool OpenPicture(const std::string& picturePath);
  // Close, Save, Save As and MayClose put down what floats over the grid first (a paste in
  // flight, LevelWatcher::BeforeSettling); Close and MayClose then ask about the changes and
  // last ask the watchers (LevelWatcher::MayLeave).
  void Close();
  // Both return true when the file was written.
  bool Save();
  bool SaveAs();
  // True when a music file was chosen.
  bool SelectMusic();
  void RefreshDisplay();
  // Exit and closing the window: true when the window may close (after the question, if
  // the document changed and was saved or discarded, and the watchers' questions).
  bool MayClose();

  // The stroke held, every drawing tool's (DrawingSession) and a painted cell's: BeginStroke
  // keeps the rows as they are, each ShowStroke gives the rows the stroke so far makes of them
  // and the name of its undo step, and EndStroke (the release, or first thing in every other
  // command) keeps the rows given last as that one undo step (ApplyRows); a stroke that changes
  // no cell is no step. Meanwhile the document is not written: the grid shows StrokeRows, the
  // checker looks at them (Problems), and a command that asks or writes finds the stroke kept.
  // BeginStroke is false, with no stroke, when no document is open.
  bool BeginStroke();
  void ShowStroke(const QString& name, const level::LevelRows& rows);
  void EndStroke();
  // True between BeginStroke and the end of that stroke (its own, or one a command forced).
  bool InStroke() const { return inStroke_; }
  // The rows the stroke held started from, and the rows it makes of them so far.
  const level::LevelRows& StrokeBase() const { return strokeBase_; }
  const level::LevelRows& StrokeRows() const { return strokeRows_; }
  // What the grid shows of the level: the stroke held, if there is one, else the document's rows.
  const level::LevelRows& ShownRows() const { return inStroke_ ? strokeRows_ : doc_.CellRows; }
  // One cell painted with the chosen code, as the Paint tool paints it (PaintTool): inside a
  // stroke held the stroke takes it, outside it is a stroke of its own. False for a border
  // cell, which refuses the tile, or with no document.
  bool PaintCell(int column, int row);
  // A drawing tool's change (maze_tools.h): the rows after it replace the document's as one
  // undo step named `name`. Ends a stroke still held first. False, with nothing changed, when
  // no document is open or the rows change no cell.
  bool ApplyRows(const QString& name, const level::LevelRows& after);
  void ChooseTool(char code);
  void ChangeArrowColour();

  // Lists every problem of the level with its cell.
  void CheckLevelAction();
  // Draws a picture from the codes in a chosen theme, writes it and makes it the document's.
  // The theme is asked for unless given (Generate Maze... may have chosen it).
  void PictureFromGrid(std::optional<int> theme = std::nullopt);
  // Replaces the grid with a generated maze of the chosen seed and options, as one undo step;
  // Picture from Grid follows in the theme chosen with them, if one was, or else the picture
  // stays until Picture from Grid draws the new one.
  void GenerateMazeGrid();
  // Starts the game on this level, after asking to save a changed document.
  void PlayLevel();

  bool Modified() const { return !undo_.isClean(); }
  QUndoStack& UndoStack() { return undo_; }
  // The level checker's findings on the current rows.
  const std::vector<level::LevelProblem>& Problems() const { return problems_; }
  // Cells whose character is not a cell code.
  std::vector<std::pair<int, int>> BadCells() const;

 private:
  struct Snapshot {
    bool open;
    std::string music;
    level::LevelRows rows;
  };
  Snapshot Take() const { return {doc_.DocumentOpen, doc_.MusicName, doc_.CellRows}; }
  void Restore(const Snapshot& s);
  // Asks Save / Discard / Cancel when the document changed; false to stop the command.
  bool SettleChanges();
  // Ends a stroke still held and has the watchers put down what floats over the grid.
  void PutDownFloating();
  // Close's and Exit's question to every watcher after SettleChanges; false to stop.
  bool WatchersLetGo();
  void TellWritten(const std::string& path);
  bool WriteTo(const std::string& path);
  void SetMusic(const std::string& name);
  void Changed();

  EditorDocument& doc_;
  EditorHost& host_;
  TileSet& tiles_;
  std::string appDir_;
  QUndoStack undo_;
  bool inStroke_ = false;
  QString strokeName_;
  level::LevelRows strokeBase_;
  level::LevelRows strokeRows_;
  std::vector<level::LevelProblem> problems_;
  std::optional<level::LevelRows> checked_;  // the rows problems_ was found in
  std::vector<LevelWatcher*> watchers_;
};

}  // namespace munchy::editor
