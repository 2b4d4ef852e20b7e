/*
 * Plays the part of the editor's user and its picture files: a test fills the queues, runs a
 * command, and each question the command asks takes the next answer from the front. Log keeps the
 * order across different kinds of call, while the separate lists hold the texts to compare. A
 * picture that is written goes into the table pictures are loaded from, so the same test can open
 * it again. Answers left unused stay queued for later commands.
 */
#pragma once
// An EditorHost for the tests: dialogs answered from queues (an empty queue cancels), pictures from
// a path -> bitmap table, every call logged as one line of Log ("Message File Saved!", ...).

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/editor_host.h"

namespace munchy::editor {

class RecordingEditorHost : public EditorHost {
 public:
  std::vector<std::string> Log;
  // An entry without a value is a cancelled dialog, so a test can cancel the first question and
  // answer the second.
  std::deque<std::optional<std::string>> Pictures, DataFiles, Music, NewPictures;
  std::deque<std::optional<platform::Pixel>> Colours;
  std::deque<std::optional<int>> Themes;
  std::deque<std::optional<MazeChoice>> Mazes;
  std::deque<Answer> SaveAnswers;
  std::deque<bool> OverwriteAnswers;
  std::map<std::string, platform::Bitmap> PictureFiles;  // what LoadPicture finds
  std::vector<std::string> Messages, Errors, Problems, Started;
  bool GridOn = false;
  int Repaints = 0;
  bool StartSucceeds = true;

  // T is deduced from both arguments, so callers pass a typed empty optional; std::nullopt would
  // not compile.
  template <typename T>
  static T Next(std::deque<T>& queue, T none) {
    if (queue.empty()) return none;
    // Copied before pop_front, which destroys the element that front refers to.
    T value = queue.front();
    queue.pop_front();
    return value;
  }

  std::optional<std::string> ChoosePicture(const std::string& folder) override {
    Log.push_back("ChoosePicture " + folder);
    return Next(Pictures, std::optional<std::string>());
  }
  std::optional<std::string> ChooseDataFile(const std::string& folder) override {
    Log.push_back("ChooseDataFile " + folder);
    return Next(DataFiles, std::optional<std::string>());
  }
  std::optional<std::string> ChooseMusic(const std::string& folder) override {
    Log.push_back("ChooseMusic " + folder);
    return Next(Music, std::optional<std::string>());
  }
  std::optional<platform::Pixel> ChooseColour(platform::Pixel) override {
    Log.push_back("ChooseColour");
    return Next(Colours, std::optional<platform::Pixel>());
  }
  std::optional<std::string> ChooseNewPicture(const std::string& folder) override {
    Log.push_back("ChooseNewPicture " + folder);
    return Next(NewPictures, std::optional<std::string>());
  }
  std::optional<int> ChooseTheme() override {
    Log.push_back("ChooseTheme");
    return Next(Themes, std::optional<int>());
  }
  std::optional<MazeChoice> ChooseMaze() override {
    Log.push_back("ChooseMaze");
    return Next(Mazes, std::optional<MazeChoice>());
  }
  void ShowMessage(const std::string& text) override {
    Log.push_back("Message " + text);
    Messages.push_back(text);
  }
  void ShowError(const std::string& text) override {
    Log.push_back("Error " + text);
    Errors.push_back(text);
  }
  void ShowProblems(const std::string& text) override {
    // The text is left out of the log line and kept in Problems alone.
    Log.push_back("Problems");
    Problems.push_back(text);
  }
  Answer AskSaveChanges() override {
    Log.push_back("AskSaveChanges");
    return Next(SaveAnswers, Answer::Cancel);
  }
  bool AskOverwrite(const std::string& path) override {
    Log.push_back("AskOverwrite " + path);
    return Next(OverwriteAnswers, false);
  }
  void SetGridEnabled(bool enabled) override { GridOn = enabled; }
  bool GridEnabled() const override { return GridOn; }
  void RepaintGrid() override { ++Repaints; }
  void StateChanged() override {}
  bool LoadPicture(const std::string& path, platform::Bitmap& out, std::string& error) override {
    auto it = PictureFiles.find(path);
    if (it == PictureFiles.end()) {
      error = "not a picture this program can read";
      return false;
    }
    out = it->second;
    return true;
  }
  bool WriteLevelPicture(const level::LevelRows&, int theme, const std::string& path, std::string&) override {
    Log.push_back("WritePicture " + std::to_string(theme) + " " + path);
    // Nothing reaches the disk and the rows are ignored: the entry is a 640 x 447 bitmap made with
    // the theme number as its pixel value.
    PictureFiles[path] = platform::Bitmap(640, 447, static_cast<platform::Pixel>(theme));
    return true;
  }
  bool StartGame(const std::string& picturePath, std::string& error) override {
    // Noted before the outcome is decided, so a start that fails is listed in Started too.
    Started.push_back(picturePath);
    if (!StartSucceeds) error = "no game program";
    return StartSucceeds;
  }
};

}  // namespace munchy::editor
