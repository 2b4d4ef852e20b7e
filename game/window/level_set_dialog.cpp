#include "game/window/level_set_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "game/window/dialog_placement.h"

namespace munchy::game::ui {

namespace {

enum Column { NameColumn, AuthorColumn, LevelsColumn, CheckColumn, kColumnCount };

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

LevelSetDialog::LevelSetDialog(Lister lister, Installer installer, QWidget* parent)
    : QDialog(parent), lister_(std::move(lister)), installer_(std::move(installer)) {
  setWindowTitle("Level Set");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName("setList");
  list_->setColumnCount(kColumnCount);
  list_->setHeaderLabels({"Set", "Author", "Levels", "Check"});
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setUniformRowHeights(true);
  list_->setMinimumSize(460, 180);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
  for (int c : {AuthorColumn, LevelsColumn, CheckColumn})
    list_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  outer->addWidget(list_);

  text_ = new QLabel(this);
  text_->setObjectName("setText");
  text_->setWordWrap(true);
  text_->setMinimumHeight(2 * text_->fontMetrics().height());
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  outer->addWidget(text_);

  auto* buttons = new QHBoxLayout;
  installButton_ = new QPushButton("Install...", this);
  installButton_->setObjectName("installButton");
  installButton_->setAutoDefault(false);
  installButton_->setVisible(static_cast<bool>(installer_));
  buttons->addWidget(installButton_);
  buttons->addStretch(1);
  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("okButton");
  okButton_->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cancelButton");
  cancel->setAutoDefault(false);
  for (QPushButton* b : {okButton_, cancel}) {
    b->setFixedWidth(105);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);

  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
  connect(list_, &QTreeWidget::itemActivated, this, [this] {
    if (okButton_->isEnabled()) accept();
  });
  connect(installButton_, &QPushButton::clicked, this, [this] {
    const int row = SelectedRow();
    const std::string keep = row >= 0 ? sets_[static_cast<std::size_t>(row)].dir : std::string();
    installer_(*this);
    Refill(keep);
  });
  setFocusProxy(list_);
}

int LevelSetDialog::SelectedRow() const {
  QTreeWidgetItem* item = list_->currentItem();
  return item ? list_->indexOfTopLevelItem(item) : -1;
}

void LevelSetDialog::Refill(const std::string& selectDir) {
  sets_ = lister_ ? lister_() : std::vector<LevelSetEntry>{};
  list_->clear();
  QTreeWidgetItem* select = nullptr;
  for (const LevelSetEntry& set : sets_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(NameColumn, Q(set.description.name));
    item->setText(AuthorColumn, Q(set.description.author));
    item->setText(LevelsColumn, QString::number(set.levels));
    item->setTextAlignment(LevelsColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(CheckColumn, set.clean ? "clean" : set.levels == 0 ? "no levels" : "problems");
    if (!set.clean) item->setToolTip(CheckColumn, Q(set.trouble));
    if (!select && set.dir == selectDir) select = item;
  }
  if (!select && list_->topLevelItemCount() > 0) select = list_->topLevelItem(0);
  list_->setCurrentItem(select);
  ShowSelected();
}

void LevelSetDialog::ShowSelected() {
  const int row = SelectedRow();
  if (row < 0) {
    text_->clear();
    okButton_->setEnabled(false);
    return;
  }
  const LevelSetEntry& set = sets_[static_cast<std::size_t>(row)];
  QString text = Q(set.description.text);
  if (!set.clean) {
    if (!text.isEmpty()) text += "\n";
    text += "Not clean: " + Q(set.trouble);
  }
  text_->setText(text);
  okButton_->setEnabled(set.levels > 0);
}

bool LevelSetDialog::Choose(const std::string& currentDir, const QWidget& owner, LevelSetEntry& chosen) {
  Refill(currentDir);
  owner_ = &owner;
  const bool ok = exec() == QDialog::Accepted;
  owner_ = nullptr;
  const int row = SelectedRow();
  if (!ok || row < 0) return false;
  chosen = sets_[static_cast<std::size_t>(row)];
  return true;
}

void LevelSetDialog::showEvent(QShowEvent* event) {
  adjustSize();
  if (owner_) move(CentreOver(OuterRect(*owner_), OuterSize(*this, *owner_)));
  list_->setFocus();
  QDialog::showEvent(event);
}

}  // namespace munchy::game::ui
