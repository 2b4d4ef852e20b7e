#pragma once
// The editor's level set actions: opening a level of the set around the open level, Add Level,
// Move Up/Down, Remove, Set Properties and Play Set From Here, with their own undo stack (one
// named step per kind of edit). They watch the level's commands (LevelWatcher): the set is read
// again after every write of one of its files, and at Close and Exit a level Add Level made and
// no save wrote since is kept or removed as the designer answers. Run through the EditorHost and
// the LevelSetHost; owned by the window.

#include <QCoreApplication>
#include <QUndoStack>
#include <optional>
#include <string>

#include "editor/document/editor_actions.h"
#include "editor/document/editor_document.h"
#include "editor/document/editor_host.h"
#include "editor/document/level_set_host.h"
#include "editor/document/level_set_model.h"
#include "editor/document/rename_plan.h"
#include "editor/document/set_rename_seam.h"

namespace munchy::editor {

class LevelSetActions : public LevelWatcher {
  Q_DECLARE_TR_FUNCTIONS(LevelSetActions)

 public:
  // Every rename and folder made in a set's folder goes through renames.
  LevelSetActions(EditorDocument& doc, EditorActions& commands, EditorHost& host, LevelSetHost& setHost,
                  const SetRenameCalls& renames = kRealSetRenameCalls);
  ~LevelSetActions() override;
  LevelSetActions(const LevelSetActions&) = delete;
  LevelSetActions& operator=(const LevelSetActions&) = delete;

  // A file written in the set's folder: the set read again and shown (its rows' verdicts and
  // pictures, a gap filled). A level's data file written is that level saved.
  void LevelWritten(const std::string& path) override;
  // Asks about the levels Add Level made that no save wrote since and that the sets still
  // play; removes them when asked to (as Remove does, each rename put back when one fails).
  // False to stay: the designer cancelled, or a removal failed (and said why).
  bool MayLeave() override;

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
  // Runs a plan in the set's folder, or in dir, keeps the open document's paths and the added
  // levels' on their files, reads the set again.
  bool Run(const RenamePlan& plan) { return Run(model_.Folder(), plan); }
  bool Run(const std::string& dir, const RenamePlan& plan);
  // Removes the played levels numbers of the set in dir, the highest first.
  bool RemoveAdded(const std::string& dir, const std::vector<int>& numbers);
  // Writes the description file's bytes whole, or removes it for nothing.
  bool WriteDescription(const std::optional<std::string>& bytes);
  void Push(const QString& name, RenamePlan plan);

  EditorDocument& doc_;
  EditorActions& actions_;
  EditorHost& host_;
  LevelSetHost& setHost_;
  const SetRenameCalls renames_;
  LevelSetModel model_;
  QUndoStack undo_;
  // The pictures of the levels Add Level made that no save has written since, in any set,
  // followed through the renames.
  std::vector<std::string> unsaved_;
};

}  // namespace munchy::editor
