#pragma once
// The editor's main window Form1: the tool palette, the arrow-colour controls, the grid and
// the menus, and the Qt side of the command rules (dialogs, message boxes, questions,
// pictures, starting the game). Created by the editor's entry.

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "editor/medcmds.h"
#include "editor/medhost.h"
#include "editor/medsettings.h"

class GridWidget;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QToolButton;

class Form1 : public QMainWindow, public EditorHost {
  Q_OBJECT

 public:
  // appDir ends with "/": the tiles and the marker lie there, and the dialogs start there.
  // gameProgram is the game that Play Level starts.
  Form1(const std::string& appDir, std::string gameProgram, QWidget* parent = nullptr);
  ~Form1() override;

  EditorCommands& Commands() { return commands_; }
  const EditorDocument& Document() const { return doc_; }

  // EditorHost
  std::optional<std::string> ChoosePicture(const std::string& folder) override;
  std::optional<std::string> ChooseDataFile(const std::string& folder) override;
  std::optional<std::string> ChooseMusic(const std::string& folder) override;
  std::optional<Pixel> ChooseColour(Pixel start) override;
  std::optional<std::string> ChooseNewPicture(const std::string& folder) override;
  std::optional<int> ChooseTheme() override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowProblems(const std::string& text) override;
  Answer AskSaveChanges() override;
  bool AskOverwrite(const std::string& path) override;
  void SetGridEnabled(bool enabled) override;
  bool GridEnabled() const override;
  void RepaintGrid() override;
  void StateChanged() override;
  bool LoadPicture(const std::string& path, Bitmap& out, std::string& error) override;
  bool WriteLevelPicture(const LevelRows& rows, int theme, const std::string& path, std::string& error) override;
  bool StartGame(const std::string& picturePath, std::string& error) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void BuildPalette(QWidget* panel);
  void BuildMenus();
  void FillRecentMenu();

  std::string appDir_;
  std::string gameProgram_;
  EditorDocument doc_;
  TileSet tiles_;
  EditorCommands commands_;
  EditorSettings settings_;
  GridWidget* grid_ = nullptr;
  std::array<QToolButton*, 16> buttons_{};
  QButtonGroup* tools_ = nullptr;
  QLabel* swatch_ = nullptr;
  QMenu* file_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  QList<QAction*> recentActions_;
  std::string lastPicture_;
};
