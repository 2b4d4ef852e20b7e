#pragma once
// LevelSetDialog, Game > Level Set...: the game's own set and the user's sets with their
// authors, level counts and whether they check clean; OK chooses the set Game > Start plays.
// The list shows at once; whether each set checks clean is worked out off the GUI thread
// (LevelSetVerdicts) and filled in as it comes. Everything a set's files say is shown as plain
// text. The game window makes it on first use; its Install... button runs work given from
// outside.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/level_sets.h"
#include "game/window/level_check_seam.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace munchy::game::ui {

class LevelSetVerdicts;

class LevelSetDialog : public QDialog {
  Q_OBJECT
 public:
  // The sets to list, read afresh each time the dialog opens and after an install: their
  // descriptions and level counts (SetLevels::Counted); the dialog checks their levels.
  using Lister = std::function<std::vector<LevelSetEntry>()>;
  // Installs a set (asking the player what and where, over parent); the list is read again
  // after it returns.
  using Installer = std::function<void(QWidget& parent)>;

  // Object names: the list "setList", the buttons "installButton", "okButton", "cancelButton"
  // and the line under the list "setText". Without an installer the Install... button is hidden.
  // Each level's check is made with checks (game/window/level_check_seam.h).
  LevelSetDialog(Lister lister, Installer installer, const LevelCheckCalls& checks = kRealLevelCheckCalls,
                 QWidget* parent = nullptr);

  // Lists the sets with the one in currentDir chosen (the first when none is), centres the
  // dialog over owner and shows it modally. True, with the set in chosen, on OK.
  bool Choose(const std::string& currentDir, const QWidget& owner, LevelSetEntry& chosen);

  // The sets as listed, in the order of the list's rows, with the verdicts found so far.
  const std::vector<LevelSetEntry>& Sets() const { return sets_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void Refill(const std::string& selectDir);
  void ShowSelected();
  void ShowVerdict(int row);
  void TakeVerdict(const QString& dir, const QString& trouble);
  int SelectedRow() const;

  const LevelCheckCalls checks_;
  Lister lister_;
  Installer installer_;
  std::vector<LevelSetEntry> sets_;
  std::vector<bool> checked_;  // a row for each set: its verdict is in
  LevelSetVerdicts* verdicts_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLabel* text_ = nullptr;
  QPushButton* installButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  const QWidget* owner_ = nullptr;
};

}  // namespace munchy::game::ui
