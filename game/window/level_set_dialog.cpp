#include "game/window/level_set_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "game/window/dialog_placement.h"
#include "game/window/level_set_verdicts.h"
#include "game/window/shown_words.h"
#include "level/printable.h"

namespace munchy::game::ui {

namespace {

enum Column { NameColumn, AuthorColumn, LevelsColumn, CheckColumn, kColumnCount };

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text from a set's files, for a widget that shows plain text: control characters (a line
// break in a folder's name, say, or a right-to-left override) are shown as the replacement
// character, so that a row stays one line and reads in the order it was written.
QString Shown(const QString& s) {
  QString text = s;
  for (QChar& c : text)
    if (level::IsControlCharacter(c.unicode())) c = QChar::ReplacementCharacter;
  return text;
}

QString Shown(const std::string& s) { return Shown(Q(s)); }

// The trouble a check found, in the windows' language.
QString ShownTrouble(const std::string& trouble) { return Shown(ShownWords(trouble)); }

// A tool tip is shown as rich text whenever Qt guesses the text might be; spelt out as HTML of
// the plain text it is shown word for word.
QString PlainToolTip(const QString& s) { return Qt::convertFromPlainText(s, Qt::WhiteSpaceNormal); }

}  // namespace

LevelSetDialog::LevelSetDialog(Lister lister, Installer installer, const LevelCheckCalls& checks, QWidget* parent)
    : QDialog(parent), checks_(checks), lister_(std::move(lister)), installer_(std::move(installer)) {
  setWindowTitle(tr("Level Set"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName("setList");
  list_->setAccessibleName(tr("Level sets"));
  list_->setAccessibleDescription(tr("The level sets installed: OK makes the one chosen the set Game > Start plays."));
  list_->setColumnCount(kColumnCount);
  list_->setHeaderLabels({tr("Set"), tr("Author"), tr("Levels"), tr("Check")});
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
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setMinimumHeight(2 * text_->fontMetrics().height());
  // A set's text is a line of up to 4 KiB from a stranger: it wraps within the list's width,
  // however long a word, and shows at most four lines, so that it never widens the dialog or
  // pushes the buttons away.
  text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  text_->setMaximumHeight(4 * text_->fontMetrics().lineSpacing() + 2 * text_->margin());
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  outer->addWidget(text_);

  auto* buttons = new QHBoxLayout;
  installButton_ = new QPushButton(tr("Install..."), this);
  installButton_->setObjectName("installButton");
  installButton_->setAutoDefault(false);
  installButton_->setVisible(static_cast<bool>(installer_));
  buttons->addWidget(installButton_);
  buttons->addStretch(1);
  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName("okButton");
  okButton_->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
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

  verdicts_ = new LevelSetVerdicts(checks_, this);
  connect(verdicts_, &LevelSetVerdicts::Found, this, &LevelSetDialog::TakeVerdict);
}

int LevelSetDialog::SelectedRow() const {
  QTreeWidgetItem* item = list_->currentItem();
  return item ? list_->indexOfTopLevelItem(item) : -1;
}

void LevelSetDialog::Refill(const std::string& selectDir) {
  sets_ = lister_ ? lister_() : std::vector<LevelSetEntry>{};
  checked_.assign(sets_.size(), false);
  list_->clear();
  QTreeWidgetItem* select = nullptr;
  std::vector<LevelSetVerdicts::Ask> asks;
  for (std::size_t row = 0; row < sets_.size(); ++row) {
    const LevelSetEntry& set = sets_[row];
    auto* item = new QTreeWidgetItem(list_);
    item->setText(NameColumn, Shown(set.description.name));
    item->setText(AuthorColumn, Shown(set.description.author));
    item->setText(LevelsColumn, QString::number(set.levels));
    item->setTextAlignment(LevelsColumn, Qt::AlignRight | Qt::AlignVCenter);
    // A set without levels has its verdict already; the others are checked off this thread.
    checked_[row] = set.levels == 0;
    if (set.levels > 0) asks.push_back({set.dir, set.levels});
    if (!select && set.dir == selectDir) select = item;
  }
  for (std::size_t row = 0; row < sets_.size(); ++row) ShowVerdict(static_cast<int>(row));
  verdicts_->Check(std::move(asks));
  if (!select && list_->topLevelItemCount() > 0) select = list_->topLevelItem(0);
  list_->setCurrentItem(select);
  ShowSelected();
}

void LevelSetDialog::ShowVerdict(int row) {
  const LevelSetEntry& set = sets_[static_cast<std::size_t>(row)];
  QTreeWidgetItem* item = list_->topLevelItem(row);
  if (!checked_[static_cast<std::size_t>(row)]) {
    item->setText(CheckColumn, tr("checking..."));
    return;
  }
  item->setText(CheckColumn, set.clean ? tr("clean") : set.levels == 0 ? tr("no levels") : tr("problems"));
  item->setToolTip(CheckColumn, set.clean ? QString() : PlainToolTip(ShownTrouble(set.error)));
}

void LevelSetDialog::TakeVerdict(const QString& dir, const QString& trouble) {
  const std::string where = dir.toStdString();
  for (std::size_t row = 0; row < sets_.size(); ++row) {
    if (sets_[row].dir != where || checked_[row]) continue;
    sets_[row].error = trouble.toStdString();
    sets_[row].clean = trouble.isEmpty();
    checked_[row] = true;
    ShowVerdict(static_cast<int>(row));
    if (static_cast<int>(row) == SelectedRow()) ShowSelected();
  }
}

void LevelSetDialog::ShowSelected() {
  const int row = SelectedRow();
  if (row < 0) {
    text_->clear();
    okButton_->setEnabled(false);
    return;
  }
  const LevelSetEntry& set = sets_[static_cast<std::size_t>(row)];
  QString text = Shown(set.description.text);
  if (checked_[static_cast<std::size_t>(row)] && !set.clean) {
    if (!text.isEmpty()) text += "\n";
    text += tr("Not clean: %1").arg(ShownTrouble(set.error));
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

void LevelSetDialog::done(int result) {
  // Whatever is still unchecked waits for the next opening; what was learnt is kept.
  verdicts_->Drop();
  QDialog::done(result);
}

void LevelSetDialog::showEvent(QShowEvent* event) {
  adjustSize();
  if (owner_) move(CentreOver(OuterRect(*owner_), OuterSize(*this, *owner_)));
  list_->setFocus();
  QDialog::showEvent(event);
}

}  // namespace munchy::game::ui
