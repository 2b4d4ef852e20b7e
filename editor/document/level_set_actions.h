#pragma once
// The editor's level set actions: opening a level of the set around the open level, Add Level,
// Move Up/Down, Remove, Set Properties and Play Set From Here, with their own undo stack (one
// named step per kind of edit). Run through the EditorHost and the LevelSetHost; owned by the window.

#include <QUndoStack>
#include <optional>
#include <string>

#include "editor/document/editor_actions.h"
#include "editor/document/editor_document.h"
#include "editor/document/editor_host.h"
#include "editor/document/level_set_model.h"
#include "editor/document/rename_plan.h"
#include "editor/document/level_set_host.h"

namespace munchy::editor {

class LevelSetActions {
 public:
  LevelSetActions(EditorDocument& doc, EditorActions& commands, EditorHost& host, LevelSetHost& setHost);

  // Finds the set around the open picture (after Open, Picture from Grid, a set edit) and reads
  // it again. A different set, or none, empties the undo stack.
  void Follow();
  const LevelSetModel& Model() const { return model_; }
  // The number of the open level in the set, 0 when it is none of its levels.
  int OpenNumber() const;

  // Opens level number, asking about unsaved changes first.
  void OpenLevel(int number);
  // The next number after the last played level, from a blank grid: a data file with the open
  // level's music and a picture drawn from it; then opens it. False when nothing was added.
  bool AddLevel();
  bool MoveUp(int number) { return Swap(number - 1, "Move Level Up"); }
  bool MoveDown(int number) { return Swap(number, "Move Level Down"); }
  // Asks, then moves the pair into the "removed" subfolder and closes the gap.
  bool Remove(int number);
  // Edits the description, written whole.
  bool EditProperties();
  // Starts the game on the set at the open level, after asking to save a changed level.
  void PlayFromHere();

  QUndoStack& UndoStack() { return undo_; }

 private:
  bool Swap(int low, const QString& name);
  // Runs a plan, keeps the open document's paths on its files, reads the set again.
  bool Run(const RenamePlan& plan);
  // Writes the description file's bytes whole, or removes it for nothing.
  bool WriteDescription(const std::optional<std::string>& bytes);
  void Push(const QString& name, RenamePlan plan);

  EditorDocument& doc_;
  EditorActions& actions_;
  EditorHost& host_;
  LevelSetHost& setHost_;
  LevelSetModel model_;
  QUndoStack undo_;
};

}  // namespace munchy::editor
