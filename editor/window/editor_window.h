#pragma once
// The editor's main window: tool panel, grid view and menus, and the Qt side of the command rules
// (dialogs, message boxes, questions, pictures, starting the game); it keeps itself on the screen,
// frame included, and the set panel beside the grid where there is room. Created by the editor's
// entry.

#include <QMainWindow>
#include <QString>
#include <memory>

#include "editor/document/drawing_session.h"
#include "editor/document/editor_actions.h"
#include "editor/document/editor_host.h"
#include "editor/document/level_set_actions.h"
#include "editor/document/level_set_host.h"
#include "editor/window/editor_settings.h"

class QLabel;
class QRect;
class QTimer;
class QPushButton;

namespace munchy::testing {
class EditorWindowProbe;
}

namespace munchy::editor::ui {

class EditorMenus;
class GridView;
class LevelSetPanel;
class TilePalette;
class ToolsMenu;

class EditorWindow : public QMainWindow, public EditorHost, public LevelSetHost {
  Q_OBJECT

 public:
  // appDir ends with "/": the tiles and the marker lie there, and the dialogs start there.
  // gameProgram is the game that Play Level starts.
  EditorWindow(const std::string& appDir, std::string gameProgram, QWidget* parent = nullptr);
  ~EditorWindow() override;

  EditorActions& Actions() { return actions_; }
  // The folder of the open picture, which is the set it belongs to (trailing "/"); "" with none.
  std::string SetFolder() const;
  // Export Set...: asks for a .zip and writes the set of the open picture into it.
  void ExportSet();

  // EditorHost
  std::optional<std::string> ChoosePicture(const std::string& folder) override;
  std::optional<std::string> ChooseDataFile(const std::string& folder) override;
  std::optional<std::string> ChooseMusic(const std::string& folder) override;
  std::optional<platform::Pixel> ChooseColour(platform::Pixel start) override;
  std::optional<std::string> ChooseNewPicture(const std::string& folder) override;
  std::optional<int> ChooseTheme() override;
  std::optional<MazeChoice> ChooseMaze() override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowProblems(const std::string& text) override;
  Answer AskSaveChanges() override;
  bool AskOverwrite(const std::string& path) override;
  void SetGridEnabled(bool enabled) override;
  bool GridEnabled() const override;
  void RepaintGrid() override;
  void StateChanged() override;
  bool LoadPicture(const std::string& path, platform::Bitmap& out, std::string& error) override;
  bool WriteLevelPicture(const level::LevelRows& rows, int theme, const std::string& path, std::string& error) override;
  bool StartGame(const std::string& picturePath, std::string& error) override;

  // LevelSetHost
  bool AskRemoveLevel(int number) override;
  AddedAnswer AskKeepAddedLevels(const std::string& setName, const std::vector<int>& numbers) override;
  std::optional<level::SetDescription> EditDescription(const level::SetDescription& now) override;
  void SetChanged() override;
  bool StartSetGame(const std::string& setDir, int first, std::string& error) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The part of the window's screen it may take, the desktop's panels left out; empty where
  // there is no screen. Tests give a screen of their own.
  virtual QRect AvailableArea() const;

 private:
  // The editor's window tests and benchmarks read the document and the set's actions through it
  // (tests/support/editor_window_probe.h).
  friend class munchy::testing::EditorWindowProbe;

  // Loads the tiles, naming any missing picture in one message once the window shows.
  void LoadTiles();
  // The picture dialog starts in the folder of the picture opened last time.
  void RestorePictureFolder();
  // The tile palette and, under it, the arrow-colour label, button and swatch.
  void BuildToolPanel(QWidget* panel);
  // True when the window with the set panel beside the grid fits the available area's width.
  bool RoomForSetPanel() const;
  // Shows or hides the set panel as View > Level Set Panel and the screen's room allow, and
  // greys and unticks the item where there is no room (the wish is kept for a wider screen).
  void UpdateSetPanel();
  // Pulls the window, frame included, within the available area (see PlaceFrame).
  void KeepOnScreen();
  // After the window shows, moves or resizes: see event().
  void FollowScreen(bool resized);

  std::string appDir_;
  std::string gameProgram_;
  EditorDocument doc_;
  TileSet tiles_;
  EditorActions actions_;
  DrawingSession drawing_;
  EditorSettings settings_;
  GridView* grid_ = nullptr;
  TilePalette* palette_ = nullptr;
  QPushButton* arrowColourButton_ = nullptr;
  QLabel* arrowColourSwatch_ = nullptr;
  EditorMenus* menus_ = nullptr;
  ToolsMenu* toolsMenu_ = nullptr;
  LevelSetActions set_;
  LevelSetPanel* setPanel_ = nullptr;
  std::string lastPicture_;
  bool lastOpen_ = false;
  // Set once the window manager's frame is known: from then on only a resize moves the window.
  bool framed_ = false;
  bool fitting_ = false;
  QTimer* frameWatch_ = nullptr;
  int frameWatchTicks_ = 0;
  int framedTicks_ = 0;
};

}  // namespace munchy::editor::ui
