#include "editor/document/level_set_actions.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "editor/document/set_files.h"
#include "editor/document/shown_words.h"
#include "platform/file_io.h"
#include "platform/level_files.h"

using namespace munchy::level;

namespace munchy::editor {

namespace fs = std::filesystem;

namespace {

// One step of the set's undo stack: two functions, each false when it could not be done (it
// has said why); such a step is dropped from the stack. The first redo (on push) does nothing,
// since the edit has been made already.
class LevelSetUndoStep : public QUndoCommand {
 public:
  LevelSetUndoStep(const QString& text, std::function<bool()> undo, std::function<bool()> redo)
      : QUndoCommand(text), undo_(std::move(undo)), redo_(std::move(redo)) {}
  void undo() override {
    if (!undo_()) setObsolete(true);
  }
  void redo() override {
    if (applied_ && !redo_()) setObsolete(true);
    applied_ = true;
  }

 private:
  std::function<bool()> undo_;
  std::function<bool()> redo_;
  bool applied_ = false;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return a == b || fs::equivalent(a, b, ec);
}

// The bytes of a file, or nothing when there is none.
// The most of an old description that Set Properties keeps for its undo; a description is a few
// short lines, and one a reader takes is at most kSetDescriptionCap bytes.
constexpr std::size_t kKeptDescriptionCap = 1024 * 1024;

}  // namespace

LevelSetActions::LevelSetActions(EditorDocument& doc, EditorActions& commands, EditorHost& host, LevelSetHost& setHost,
                                 const SetRenameCalls& renames)
    : doc_(doc), actions_(commands), host_(host), setHost_(setHost), renames_(renames) {
  actions_.Watch(*this);
}

LevelSetActions::~LevelSetActions() { actions_.Unwatch(*this); }

void LevelSetActions::Follow() {
  const std::string dir = doc_.DocumentOpen ? LevelSetModel::SetFolderOf(doc_.PicturePath) : std::string();
  if (dir.empty()) {
    // A level that a set edit moved into the set's "removed" folder keeps the set, so that
    // the edit can be undone.
    if (model_.HasSet() && doc_.DocumentOpen && doc_.PicturePath.rfind(model_.Folder(), 0) == 0) {
      model_.Load(model_.Folder());
    } else if (model_.HasSet()) {
      model_.Clear();
      undo_.clear();
    }
  } else {
    if (dir != model_.Folder()) undo_.clear();
    model_.Load(dir);
  }
  setHost_.SetChanged();
}

int LevelSetActions::OpenNumber() const {
  return doc_.DocumentOpen && model_.HasSet() ? model_.NumberOf(doc_.PicturePath) : 0;
}

void LevelSetActions::OpenLevel(int number) {
  if (number < 1 || number > static_cast<int>(model_.Levels().size())) return;
  actions_.OpenPath(model_.Levels()[static_cast<size_t>(number - 1)].picturePath);
}

bool LevelSetActions::Run(const std::string& dir, const RenamePlan& plan) {
  std::string error;
  const bool done = RunRenamePlan(dir, plan, error, renames_);
  if (done) {
    // The open level's files keep their names in the document through the renames, and so do
    // the levels added and not saved.
    std::vector<std::string*> paths = {&doc_.PicturePath, &doc_.DataFileName};
    for (std::string& picture : unsaved_) paths.push_back(&picture);
    for (std::string* path : paths)
      if (path->rfind(dir, 0) == 0) *path = dir + Followed(plan, path->substr(dir.size()));
  } else {
    host_.ShowError(error);
  }
  if (dir == model_.Folder()) model_.Load(dir);
  host_.StateChanged();
  setHost_.SetChanged();
  return done;
}

void LevelSetActions::Push(const QString& name, RenamePlan plan) {
  const RenamePlan back = Reversed(plan);
  undo_.push(new LevelSetUndoStep(
      name, [this, back] { return Run(back); }, [this, plan] { return Run(plan); }));
}

bool LevelSetActions::Swap(int low, const QString& name) {
  if (!model_.HasSet()) return false;
  model_.Load(model_.Folder());
  const RenamePlan plan = PlanSwap(model_.Listing(), low);
  if (plan.empty()) return false;
  if (!Run(plan)) return false;
  Push(name, plan);
  return true;
}

bool LevelSetActions::Remove(int number) {
  if (!model_.HasSet()) return false;
  model_.Load(model_.Folder());
  const RenamePlan plan = PlanRemove(model_.Listing(), number, model_.RemovedNames());
  if (plan.empty() || !setHost_.AskRemoveLevel(number)) return false;
  if (!Run(plan)) return false;
  Push(tr("Remove Level"), plan);
  return true;
}

bool LevelSetActions::AddLevel() {
  if (!model_.HasSet()) return false;
  const std::string dir = model_.Folder();
  model_.Load(dir);
  const int number = model_.Listing().levels + 1;
  for (const std::string& name : {PictureName(number), DataName(number)})
    if (Exists(dir + name)) {
      host_.ShowError(tr("Cannot add level %1: %2 already lies in %3 without its pair. Move it out of the folder, or "
                         "give it its pair, first.")
                          .arg(QString::number(number), Q(name), Q(dir))
                          .toStdString());
      return false;
    }
  LevelRows rows;
  rows.fill(std::string(kGridColumns, '0'));
  std::string music = doc_.DocumentOpen ? doc_.MusicName : std::string();
  if (music.empty() && !model_.Levels().empty()) music = model_.Levels().front().music;

  // Both files are made under hidden names and then put in place by renames that never replace.
  const std::string picture = "." + PictureName(number) + ".new", data = "." + DataName(number) + ".new";
  std::string error;
  auto discard = [&] {
    std::remove((dir + picture).c_str());
    std::remove((dir + data).c_str());
  };
  if (!platform::WriteEditorDataFile(dir + data, music, rows, error) ||
      !host_.WriteLevelPicture(rows, number - 1, dir + picture, error)) {
    discard();
    host_.ShowError(tr("Cannot add level %1: %2").arg(QString::number(number), Q(error)).toStdString());
    return false;
  }
  const RenamePlan place = {{picture, PictureName(number)}, {data, DataName(number)}};
  if (!RunRenamePlan(dir, place, error, renames_)) {
    discard();
    host_.ShowError(tr("Cannot add level %1: %2").arg(QString::number(number), Q(error)).toStdString());
    model_.Load(dir);
    setHost_.SetChanged();
    return false;
  }
  model_.Load(dir);
  // Undoing the addition moves the new pair aside, as Remove does; redoing brings it back.
  Push(tr("Add Level"), Reversed(PlanRemove(model_.Listing(), number, model_.RemovedNames())));
  // A blank grid the game cannot play: until a save writes it, Close and Exit ask about it.
  unsaved_.push_back(dir + PictureName(number));
  setHost_.SetChanged();
  actions_.OpenPath(dir + PictureName(number));
  return true;
}

void LevelSetActions::LevelWritten(const std::string& path) {
  std::erase_if(unsaved_, [&path](const std::string& picture) { return SameFile(DataFileNameFor(picture), path); });
  if (!model_.HasSet()) return;
  std::error_code ec;
  if (!fs::equivalent(fs::path(path).parent_path(), fs::path(model_.Folder()), ec)) return;
  model_.Load(model_.Folder());
  setHost_.SetChanged();
}

bool LevelSetActions::MayLeave() {
  // The added levels still played, by set; one moved aside (its addition undone) is not.
  std::map<std::string, std::vector<int>> pending;
  for (const std::string& picture : unsaved_) {
    const std::string dir = LevelSetModel::SetFolderOf(picture);
    bool isPicture = false;
    const int number = LevelNumberOf(fs::path(picture).filename().string(), isPicture);
    if (!dir.empty() && number > 0 && number <= ListSetFolder(dir).levels) pending[dir].push_back(number);
  }
  for (auto& [dir, numbers] : pending) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    switch (setHost_.AskKeepAddedLevels(ReadSetDescription(dir).name, numbers)) {
      case LevelSetHost::AddedAnswer::Cancel: return false;
      case LevelSetHost::AddedAnswer::Remove:
        if (!RemoveAdded(dir, numbers)) return false;
        break;
      case LevelSetHost::AddedAnswer::Keep: break;
    }
    std::erase_if(unsaved_, [&dir](const std::string& picture) { return picture.rfind(dir, 0) == 0; });
  }
  return true;
}

bool LevelSetActions::RemoveAdded(const std::string& dir, const std::vector<int>& numbers) {
  // The highest first: taking a level out renumbers only those after it.
  for (auto n = numbers.rbegin(); n != numbers.rend(); ++n) {
    LevelSetModel set;
    set.Load(dir);
    const RenamePlan plan = PlanRemove(set.Listing(), *n, set.RemovedNames());
    if (!plan.empty() && !Run(dir, plan)) return false;
  }
  return true;
}

bool LevelSetActions::WriteDescription(const std::optional<std::string>& bytes) {
  const std::string path = model_.Folder() + kSetDescriptionFile;
  std::string error;
  bool done = true;
  if (bytes) {
    done = platform::WriteFileWhole(path, *bytes, error);
  } else if (std::remove(path.c_str()) != 0 && Exists(path)) {
    done = false;
    error = tr("Cannot remove %1").arg(Q(path)).toStdString();
  }
  if (!done) host_.ShowError(error);
  model_.Load(model_.Folder());
  setHost_.SetChanged();
  return done;
}

bool LevelSetActions::EditProperties() {
  if (!model_.HasSet()) return false;
  model_.Load(model_.Folder());
  // The old file is kept for the undo. A link in its place (to a private file, say) is never
  // read or written through, nor is a pipe opened: the designer is told to remove it.
  const std::string path = model_.Folder() + kSetDescriptionFile;
  std::optional<std::string> before;
  if (const std::string what = platform::NotRegularFileKind(path); what != "missing") {
    std::string bytes, why;
    if (platform::ReadCappedFileNoLink(path, kKeptDescriptionCap, bytes, why) != platform::FileFault::None) {
      const QString lying = what.empty() ? tr("a file that cannot be read (%1)").arg(Q(why)) : FileKindWords(what);
      host_.ShowError(tr("%1 is %2: Set Properties writes no description in its place. Remove it, then try again.")
                          .arg(Q(path), lying)
                          .toStdString());
      return false;
    }
    before = std::move(bytes);
  }
  const std::optional<SetDescription> edited = setHost_.EditDescription(model_.Description());
  if (!edited || *edited == model_.Description()) return false;
  // A file longer than a reader takes would cost the set its name, its check and its install.
  if (!FitsSetDescriptionFile(*edited)) {
    host_.ShowError(tr("Set Properties wrote nothing: the name, author and text fill more than the %1 bytes that %2 "
                       "can hold.")
                        .arg(static_cast<qulonglong>(kSetDescriptionCap))
                        .arg(QString::fromUtf8(kSetDescriptionFile))
                        .toStdString());
    return false;
  }
  const std::optional<std::string> after = FormatSetDescription(*edited);
  if (!WriteDescription(after)) return false;
  undo_.push(new LevelSetUndoStep(
      tr("Set Properties"), [this, before] { return WriteDescription(before); },
      [this, after] { return WriteDescription(after); }));
  return true;
}

void LevelSetActions::PlayFromHere() {
  const int number = OpenNumber();
  if (number == 0) {
    host_.ShowMessage(
        tr("The open level is not a level of a set: open a level gridN.jpg of a set's folder first.").toStdString());
    return;
  }
  if (actions_.Modified()) {
    switch (host_.AskSaveChanges()) {
      case EditorHost::Answer::Save:
        if (!actions_.Save()) return;
        break;
      case EditorHost::Answer::Discard: break;
      case EditorHost::Answer::Cancel: return;
    }
  }
  std::string error;
  if (!setHost_.StartSetGame(model_.Folder(), number, error))
    host_.ShowError(tr("Cannot start the game: %1").arg(Q(error)).toStdString());
}

}  // namespace munchy::editor
