/*
 * Carries out the editor's commands on the one open document: new, open, save, edit, check, draw
 * the picture and start the game. Commands that replace, write or generate a level first end the
 * held stroke, and those that would lose edits have them settled, before the document is touched.
 * A held stroke lives beside the document in strokeRows_ and enters it through ApplyRows at the
 * end. Undo steps keep copies of the values before and after, and a save sets the undo stack's
 * clean mark. Changed follows each change of the level, checks the rows shown and tells the host.
 */
#include "editor/document/editor_actions.h"

#include <QUndoCommand>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "editor/document/paint_tool.h"
#include "editor/document/shown_words.h"
#include "level/cells.h"
#include "maze/maze_generator.h"
#include "platform/file_status.h"
#include "platform/level_files.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::editor {

namespace fs = std::filesystem;

namespace {

const std::string kZeroRow(kGridColumns, '0');

// One undo step: applies itself through two functions; the first redo (on push) does
// nothing, since the edit has been made already.
class UndoStep : public QUndoCommand {
 public:
  UndoStep(const QString& text, std::function<void()> undo, std::function<void()> redo)
      : QUndoCommand(text), undo_(std::move(undo)), redo_(std::move(redo)) {}
  void undo() override { undo_(); }
  void redo() override {
    if (applied_) redo_();
    applied_ = true;
  }

 private:
  std::function<void()> undo_;
  std::function<void()> redo_;
  bool applied_ = false;
};

// An empty path and one whose status cannot be read both count as not there; the error code keeps
// exists from throwing.
bool PathExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(fs::path(path), ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

// Two spellings of one file, such as "a.dat" and "./a.dat", match through equivalent, which needs
// the files on disk. Where either is absent only equal text matches.
bool SamePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return PathExists(a) && PathExists(b) && fs::equivalent(fs::path(a), fs::path(b), ec);
}

// Keeps the slash: "levels/a.jpg" gives "levels/", and a name without a folder gives an empty
// string.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BareName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The data file is named after the picture, less its last three characters, plus "dat": a
// picture whose name already ends in "dat" would be its own data file, and a save would write
// the level's text over it.
bool IsOwnDataFile(const std::string& picturePath) { return DataFileNameFor(picturePath) == picturePath; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString OwnDataFileReason() {
  return EditorActions::tr(
      "its name ends in \"dat\", so the level's data file would be the picture itself and saving would "
      "write over it. A level picture's name ends in \".jpg\".");
}

QString ShownCode(char code) {
  // As a signed char, byte 0xE9 would be negative and the shift below would go wrong; here it is
  // 233. Space and 0x7f are left out of the quoted range because nothing would be seen between the
  // quotes.
  const auto u = static_cast<unsigned char>(code);
  if (u >= 0x21 && u < 0x7f) return QString("\"%1\"").arg(QChar::fromLatin1(code));
  return EditorActions::tr("byte 0x%1")
      .arg(QString(QChar::fromLatin1(HexDigit(u >> 4))) + QChar::fromLatin1(HexDigit(u)));
}

// "No level is open", said by every command that needs one.
std::string NoLevelOpen() { return EditorActions::tr("No level is open: start one with New or Open.").toStdString(); }

}  // namespace

EditorActions::EditorActions(EditorDocument& doc, EditorHost& host, TileSet& tiles, std::string appDir)
    : doc_(doc), host_(host), tiles_(tiles), appDir_(std::move(appDir)) {}

void EditorActions::Watch(LevelWatcher& watcher) {
  // A watcher added twice is kept once, so it is told once and one Unwatch removes it.
  if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) watchers_.push_back(&watcher);
}

void EditorActions::Unwatch(LevelWatcher& watcher) {
  watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), &watcher), watchers_.end());
}

void EditorActions::PutDownFloating() {
  EndStroke();
  // The loop runs over a copy of the list, as a watcher may call Watch or Unwatch from inside its
  // call and that would invalidate the iterators. The stroke is ended first, so what a watcher
  // puts down lands on rows that include it.
  for (LevelWatcher* watcher : std::vector<LevelWatcher*>(watchers_)) watcher->BeforeSettling();
}

// The first refusal ends the round: watchers after it are not asked.
bool EditorActions::WatchersLetGo() {
  for (LevelWatcher* watcher : std::vector<LevelWatcher*>(watchers_))
    if (!watcher->MayLeave()) return false;
  return true;
}

void EditorActions::TellWritten(const std::string& path) {
  for (LevelWatcher* watcher : std::vector<LevelWatcher*>(watchers_)) watcher->LevelWritten(path);
}

void EditorActions::Changed() {
  // The checker looks at what the grid shows: the stroke held, if there is one. Rows it has
  // just looked at (a stroke kept as the rows it showed last) it does not look at again.
  if (!doc_.DocumentOpen) {
    problems_.clear();
    // Forgotten along with the problems, so that opening the same rows again has them checked. An
    // empty checked_ differs from any rows.
    checked_.reset();
  } else if (const LevelRows& shown = ShownRows(); checked_ != shown) {
    problems_ = CheckLevel(shown);
    checked_ = shown;
  }
  host_.StateChanged();
}

// Goes back to a whole snapshot, the open flag included: undoing a New made with nothing open
// closes the grid again. The fields are set before Changed, which reads them.
void EditorActions::Restore(const Snapshot& s) {
  doc_.DocumentOpen = s.open;
  doc_.MusicName = s.music;
  doc_.CellRows = s.rows;
  host_.SetGridEnabled(s.open);
  Changed();
  host_.RepaintGrid();
}

// True means the command may go on. A save that fails or is cancelled gives false, as Cancel does,
// so the caller stops with the document as it was. Discard itself changes nothing; the caller
// replaces the rows.
bool EditorActions::SettleChanges() {
  if (!Modified()) return true;
  switch (host_.AskSaveChanges()) {
    case EditorHost::Answer::Save: return Save();
    case EditorHost::Answer::Discard: return true;
    case EditorHost::Answer::Cancel: break;
  }
  return false;
}

void EditorActions::New() {
  EndStroke();
  if (!SettleChanges()) return;
  const Snapshot before = Take();
  doc_.DocumentOpen = true;
  doc_.MusicName.clear();
  doc_.CellRows.fill(kZeroRow);
  const Snapshot after = Take();
  // Both snapshots are copied into the step. The push calls redo at once, which UndoStep passes
  // over because the document was already changed above.
  undo_.push(new UndoStep(
      tr("New"), [this, before] { Restore(before); }, [this, after] { Restore(after); }));
  // A blank level has nothing to lose yet.
  undo_.setClean();
  host_.SetGridEnabled(true);
  Changed();
  host_.RepaintGrid();
}

void EditorActions::Open() {
  EndStroke();
  if (!SettleChanges()) return;
  const std::string folder = doc_.PictureDirKnown ? doc_.PictureDir : appDir_;
  std::optional<std::string> chosen = host_.ChoosePicture(folder);
  if (!chosen) return;
  OpenPicture(*chosen);
}

void EditorActions::OpenPath(const std::string& picturePath) {
  EndStroke();
  if (!SettleChanges()) return;
  OpenPicture(picturePath);
}

// Returns false with the open document untouched when the picture or its data file cannot be used.
// A picture with no data file still opens, over a blank grid.
bool EditorActions::OpenPicture(const std::string& picturePath) {
  if (IsOwnDataFile(picturePath)) {
    host_.ShowError(tr("Cannot open %1 as a level picture: %2").arg(Q(picturePath), OwnDataFileReason()).toStdString());
    return false;
  }
  // Everything is read before anything of the open document is replaced.
  Bitmap picture;
  std::string error;
  if (!host_.LoadPicture(picturePath, picture, error)) {
    host_.ShowError(tr("Cannot open %1: %2").arg(Q(picturePath), Q(error)).toStdString());
    return false;
  }
  if (picture.Width() != kPictureWidth || picture.Height() != kPictureHeight) {
    host_.ShowMessage(tr(kWrongSizeMessage).toStdString());
    return false;
  }
  const std::string dataFile = DataFileNameFor(picturePath);
  // Starts as the present name, so a picture with no data file keeps the music of the document
  // before it.
  std::string music = doc_.MusicName;
  LevelRows rows;
  const bool found = PathExists(dataFile);
  if (found) {
    if (IsFolder(dataFile)) {
      host_.ShowError(tr("Cannot open %1: it is a folder, not a level data file").arg(Q(dataFile)).toStdString());
      return false;
    }
    if (!ReadEditorDataFile(dataFile, music, rows, error)) {
      host_.ShowError(error);
      return false;
    }
    for (std::string& row : rows) row = PaddedRow(row);
  } else {
    rows.fill(kZeroRow);
  }

  doc_.DataFileName = dataFile;
  doc_.PictureDirKnown = true;
  doc_.PictureDir = FolderOf(picturePath);
  doc_.PicturePath = picturePath;
  doc_.LevelPicture = std::move(picture);
  doc_.DocumentOpen = true;
  doc_.MusicName = std::move(music);
  doc_.CellRows = std::move(rows);
  // The old steps hold another level's rows, and undoing one would put them into this level.
  // Clearing also leaves the stack clean, so a level just opened has nothing to save.
  undo_.clear();
  host_.SetGridEnabled(true);
  Changed();
  host_.RepaintGrid();

  if (!found) {
    host_.ShowMessage(tr(kNoDataFileMessage).toStdString());
  } else if (const auto bad = BadCells(); !bad.empty()) {
    QStringList cells;
    // BadCells counts from 1 and the strings from 0: column 3, row 5 is character 2 of row 4.
    for (const auto& [c, r] : bad)
      cells << tr("column %1, row %2 (%3)")
                   .arg(QString::number(c), QString::number(r),
                        ShownCode(doc_.CellRows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]));
    host_.ShowMessage(tr("%1 holds characters that are not cell codes (0 to 9, A to F) at %2. They are marked on the "
                         "grid and kept until painted over.")
                          .arg(Q(BareName(dataFile)), cells.join(tr("; ")))
                          .toStdString());
  }
  return true;
}

void EditorActions::Close() {
  // A floating paste goes down before the question about saving, so the answer covers it too.
  PutDownFloating();
  if (!SettleChanges() || !WatchersLetGo()) return;
  doc_.DocumentOpen = false;
  host_.RepaintGrid();
  host_.SetGridEnabled(false);
  undo_.clear();
  // Comes last, so the host reads its state with the level closed and the undo stack empty.
  Changed();
}

bool EditorActions::WriteTo(const std::string& path) {
  std::string error;
  if (platform::IsReadOnlyFile(path)) {
    host_.ShowError(
        tr("Cannot save %1: the file is read-only; the file on disk was not changed").arg(Q(path)).toStdString());
    return false;
  }
  if (!WriteEditorDataFile(path, doc_.MusicName, doc_.CellRows, error)) {
    host_.ShowError(error);
    return false;
  }
  // Reached only after a successful write, so a failed one leaves the changes marked as unsaved.
  // The mark is set before the watchers and the host are told, so they find the level saved.
  undo_.setClean();
  TellWritten(path);
  Changed();
  host_.ShowMessage(tr(kSavedMessage).toStdString());
  return true;
}

bool EditorActions::Save() {
  PutDownFloating();
  // Asked before the write, so that the name chosen goes into the file and its undo step lies
  // before the clean mark. Cancelling the choice doesn't stop the save.
  if (doc_.MusicName.empty()) SelectMusic();
  // With no document, or a new one that was never given a file, Save asks where to write.
  if (!doc_.DocumentOpen || doc_.DataFileName.empty()) return SaveAs();
  return WriteTo(doc_.DataFileName);
}

bool EditorActions::SaveAs() {
  PutDownFloating();
  if (doc_.MusicName.empty()) SelectMusic();
  std::optional<std::string> chosen = host_.ChooseDataFile(appDir_);
  if (!chosen) return false;
  // No question for the document's own file, however its path is spelled, nor for one that does
  // not exist yet.
  if (PathExists(*chosen) && !SamePath(*chosen, doc_.DataFileName) && !host_.AskOverwrite(*chosen)) return false;
  doc_.DataFileName = *chosen;
  Changed();
  return WriteTo(*chosen);
}

// Pushes no undo step itself, since the steps pushed by SelectMusic call it for undo and redo.
void EditorActions::SetMusic(const std::string& name) {
  doc_.MusicName = name;
  Changed();
}

bool EditorActions::SelectMusic() {
  EndStroke();
  std::optional<std::string> chosen = host_.ChooseMusic(appDir_);
  if (!chosen) return false;
  const std::string before = doc_.MusicName;
  // Only the name is kept: "music/a.mid" becomes "a.mid". Choosing the name already set pushes no
  // step but still returns true.
  const std::string after = BareName(*chosen);
  if (after != before) {
    SetMusic(after);
    undo_.push(new UndoStep(
        tr("Select Music"), [this, before] { SetMusic(before); }, [this, after] { SetMusic(after); }));
  }
  return true;
}

void EditorActions::RefreshDisplay() {
  if (host_.GridEnabled()) host_.RepaintGrid();
}

bool EditorActions::MayClose() {
  PutDownFloating();
  return SettleChanges() && WatchersLetGo();
}

bool EditorActions::BeginStroke() {
  EndStroke();
  if (!doc_.DocumentOpen) return false;
  inStroke_ = true;
  strokeName_.clear();
  // The base stays as it was at the press while strokeRows_ follows the drag, so a tool can work
  // out its stroke from the start each time. The document keeps its own rows until EndStroke.
  strokeBase_ = doc_.CellRows;
  strokeRows_ = doc_.CellRows;
  return true;
}

void EditorActions::ShowStroke(const QString& name, const LevelRows& rows) {
  if (!inStroke_) return;
  strokeName_ = name;
  // Moves within one cell often give the same rows, and these need neither a new check nor a
  // repaint. The name is taken over even so.
  if (rows == strokeRows_) return;
  strokeRows_ = rows;
  Changed();
  host_.RepaintGrid();
}

void EditorActions::EndStroke() {
  if (!inStroke_) return;
  // Cleared before ApplyRows, which calls EndStroke itself and would otherwise recurse without
  // end.
  inStroke_ = false;
  if (ApplyRows(strokeName_, strokeRows_)) return;
  // Nothing changed, though the grid and the checker may have shown a change on the way.
  Changed();
  host_.RepaintGrid();
}

// Inside a held stroke the cell joins it and the stroke goes on; otherwise the cell gets a stroke
// of its own and so one undo step. Painting starts from strokeRows_, so cells painted earlier in
// the stroke stay. True says that the cell was inside the grid and a level open, not that it
// changed.
bool EditorActions::PaintCell(int column, int row) {
  if (!IsInsideGrid(column, row)) return false;
  const bool held = inStroke_;
  if (!held && !BeginStroke()) return false;
  const LevelRows rows = PaintTool::Painted(strokeRows_, {column, row}, doc_.CurrentTool);
  ShowStroke(PaintTool::StepNameFor(strokeBase_, rows), rows);
  if (!held) EndStroke();
  return true;
}

bool EditorActions::ApplyRows(const QString& name, const LevelRows& after) {
  // A held stroke becomes a step of its own first, so the comparison and the copy in before see
  // the document with the stroke in it.
  EndStroke();
  if (!doc_.DocumentOpen || after == doc_.CellRows) return false;
  const LevelRows before = doc_.CellRows;
  auto set = [this](const LevelRows& rows) {
    doc_.CellRows = rows;
    Changed();
    host_.RepaintGrid();
  };
  set(after);
  // Each function holds its own copy of the rows, so later edits cannot alter what undo and redo
  // bring back.
  undo_.push(new UndoStep(
      name, [set, before] { set(before); }, [set, after] { set(after); }));
  return true;
}

void EditorActions::ChooseTool(char code) {
  doc_.CurrentTool = code;
  // The host is told directly, not through Changed, as the rows are the same and need no check.
  host_.StateChanged();
}

void EditorActions::ChangeArrowColour() {
  std::optional<Pixel> chosen = host_.ChooseColour(doc_.ArrowColour);
  if (!chosen) return;
  if (tiles_.HidesArrows(*chosen)) {
    host_.ShowMessage(tr(kBadColourMessage).toStdString());
    return;
  }
  // Recolour needs the colour being replaced, so it is kept before the document takes the new one.
  // The change has no undo step.
  const Pixel old = doc_.ArrowColour;
  if (*chosen == old) return;
  doc_.ArrowColour = *chosen;
  tiles_.Recolour(old, *chosen);
  host_.StateChanged();
  if (host_.GridEnabled()) host_.RepaintGrid();
}

// Goes row by row and gives (column, row) pairs counted from 1, so the message in OpenPicture
// lists the cells in reading order.
std::vector<std::pair<int, int>> EditorActions::BadCells() const {
  std::vector<std::pair<int, int>> bad;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      const char code = CellAt(doc_.CellRows, c, r);
      if (IsMazeCell(code) && !CellValue(code)) bad.emplace_back(c, r);
    }
  return bad;
}

void EditorActions::CheckLevelAction() {
  EndStroke();
  if (!doc_.DocumentOpen) {
    host_.ShowMessage(NoLevelOpen());
    return;
  }
  // The checker isn't run here: Changed keeps problems_ up to date, and EndStroke above has
  // settled any stroke.
  if (problems_.empty()) {
    host_.ShowProblems((tr("No problems: the level is playable.") + "\n").toStdString());
    return;
  }
  const auto errors = static_cast<int>(std::count_if(
      problems_.begin(), problems_.end(), [](const LevelProblem& p) { return p.severity == LevelProblem::Error; }));
  // Whatever isn't an error counts as a warning: five problems with two errors leave three. Only
  // errors make the level unplayable in the summary.
  const auto warnings = static_cast<int>(problems_.size()) - errors;
  const QString summary = errors > 0 ? tr("%1 and %2: the game cannot play this level as it is.")
                                     : tr("%1 and %2: the level is playable.");
  host_.ShowProblems(
      (summary.arg(ErrorsCounted(errors), WarningsCounted(warnings)) + "\n\n" + ProblemLines(problems_)).toStdString());
}

// Draws the grid as a picture file and makes that the level's picture, with its data file beside
// it. Each question comes before the write, and the document changes only after the new file has
// been written and read back, so a cancel or an error leaves the document as it was.
void EditorActions::PictureFromGrid(std::optional<int> theme) {
  EndStroke();
  if (!doc_.DocumentOpen) {
    host_.ShowMessage(NoLevelOpen());
    return;
  }
  if (!theme) theme = host_.ChooseTheme();
  if (!theme) return;
  std::optional<std::string> path = host_.ChooseNewPicture(doc_.PictureDirKnown ? doc_.PictureDir : appDir_);
  if (!path) return;
  if (IsOwnDataFile(*path)) {
    host_.ShowError(tr("Cannot write the level picture to %1: %2").arg(Q(*path), OwnDataFileReason()).toStdString());
    return;
  }
  if (PathExists(*path) && !SamePath(*path, doc_.PicturePath) && !host_.AskOverwrite(*path)) return;
  const std::string dataFile = DataFileNameFor(*path);
  // The level's data file follows the picture: a later Save would replace what is there.
  if (PathExists(dataFile) && !SamePath(dataFile, doc_.DataFileName) && !host_.AskOverwrite(dataFile)) return;

  std::string error;
  if (!host_.WriteLevelPicture(doc_.CellRows, *theme, *path, error)) {
    host_.ShowError(tr("Cannot write %1: %2").arg(Q(*path), Q(error)).toStdString());
    return;
  }
  Bitmap picture;
  if (!host_.LoadPicture(*path, picture, error)) {
    host_.ShowError(tr("Cannot open %1: %2").arg(Q(*path), Q(error)).toStdString());
    return;
  }
  // Worked out before DataFileName is replaced below, when the two would always match. With the
  // same data file the clean mark stands; with another one, resetClean leaves the level unsaved
  // until the next save.
  const bool moved = !SamePath(dataFile, doc_.DataFileName);
  doc_.LevelPicture = std::move(picture);
  doc_.PicturePath = *path;
  doc_.DataFileName = dataFile;
  doc_.PictureDirKnown = true;
  doc_.PictureDir = FolderOf(*path);
  // The rows are not in the new data file yet.
  if (moved) undo_.resetClean();
  TellWritten(*path);
  Changed();
  host_.RepaintGrid();
}

void EditorActions::GenerateMazeGrid() {
  EndStroke();
  if (!doc_.DocumentOpen) {
    host_.ShowMessage(NoLevelOpen());
    return;
  }
  const std::optional<MazeChoice> choice = host_.ChooseMaze();
  if (!choice) return;
  // Nothing comes back when the options cannot be met, and the grid is then left alone.
  const std::optional<LevelRows> rows = maze::GenerateMaze(choice->seed, choice->options);
  if (!rows) {
    host_.ShowError(
        tr("Cannot generate that maze: %1.").arg(Q(maze::DescribeBadOptions(choice->options))).toStdString());
    return;
  }
  // The step covers the grid only: undoing it brings the old rows back but not the old picture, if
  // one is drawn below.
  const Snapshot before = Take();
  doc_.CellRows = *rows;
  const Snapshot after = Take();
  undo_.push(new UndoStep(
      tr("Generate Maze"), [this, before] { Restore(before); }, [this, after] { Restore(after); }));
  Changed();
  host_.RepaintGrid();
  // The old picture shows another maze: the new one drawn in the theme chosen, where wanted.
  if (choice->pictureTheme) PictureFromGrid(*choice->pictureTheme);
}

void EditorActions::PlayLevel() {
  EndStroke();
  if (!doc_.DocumentOpen || doc_.PicturePath.empty()) {
    host_.ShowMessage(
        tr("There is no level picture to play: open a level, or draw one with Picture from Grid.").toStdString());
    return;
  }
  if (Modified()) {
    switch (host_.AskSaveChanges()) {
      case EditorHost::Answer::Save:
        if (!Save()) return;
        break;
      // The game reads files, not the editor's memory, so this plays the level as last saved while
      // the edits stay open in the editor.
      case EditorHost::Answer::Discard: break;
      case EditorHost::Answer::Cancel: return;
    }
  }
  // Named after the picture and not taken from DataFileName, which Save As may have pointed
  // elsewhere: with picture "a.jpg" saved as "b.dat", the game still reads "a.dat".
  const std::string expected = DataFileNameFor(doc_.PicturePath);
  if (!PathExists(expected)) {
    host_.ShowMessage(tr("The game reads the level from %1, which does not exist yet: save the level first.")
                          .arg(Q(expected))
                          .toStdString());
    return;
  }
  std::string error;
  if (!host_.StartGame(doc_.PicturePath, error))
    host_.ShowError(tr("Cannot start the game: %1").arg(Q(error)).toStdString());
}

}  // namespace munchy::editor
